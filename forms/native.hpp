#pragma once

#include <memory>

// The window system's side of the layer's objects, as the public classes
// hold it.  Each backend defines these types and how they are released
// (forms/backend/contract.hpp lists the rest of what it defines); outside
// the backend they stay opaque.
namespace forms::backend {

struct ApplicationImpl;
struct FormImpl;
struct MenuBarImpl;
struct MenuItemImpl;
struct ControlImpl;

struct Release {
  void operator()(ApplicationImpl* impl) const;
  void operator()(FormImpl* impl) const;
  void operator()(MenuBarImpl* impl) const;
  void operator()(MenuItemImpl* impl) const;
  void operator()(ControlImpl* impl) const;
};

template <class Impl>
using Owned = std::unique_ptr<Impl, Release>;

}  // namespace forms::backend
