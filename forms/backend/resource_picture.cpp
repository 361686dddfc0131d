#include "forms/backend/resource_picture.hpp"

namespace forms::backend {

std::string SharpPictureName(std::string_view resource) {
  const std::size_t dot = resource.rfind('.');
  const std::size_t slash = resource.rfind('/');
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) {
    return std::string(resource) + "@2x";
  }
  return std::string(resource.substr(0, dot)) + "@2x" + std::string(resource.substr(dot));
}

}  // namespace forms::backend
