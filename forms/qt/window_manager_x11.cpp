// The window manager of an X11 desktop, reached through libxcb on Qt's own
// connection.  Built where Qt talks to X11; on Qt's other platforms of such
// a build (the offscreen one, Wayland) these ask nothing and find nothing.
#include "forms/qt/window_manager.hpp"

#include <xcb/xcb.h>
#include <QGuiApplication>
#include <QString>
#include <QWindow>

#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <thread>
#include <vector>

namespace forms::backend::window_manager {
namespace {

// Qt's own connection; requests with replies may be made on it from the
// user-interface thread while Qt reads the events.
xcb_connection_t* Connection() {
  if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
    return nullptr;
  }
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 != nullptr ? x11->connection() : nullptr;
}

struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};
template <class Reply>
using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

enum Atom : std::size_t {
  kSupportingWmCheck,
  kSupported,
  kRequestFrameExtents,
  kFrameExtents,
  kUtf8String,
  kAtomCount
};

constexpr std::array<std::string_view, kAtomCount> kAtomNames = {
    "_NET_SUPPORTING_WM_CHECK", "_NET_SUPPORTED", "_NET_REQUEST_FRAME_EXTENTS",
    "_NET_FRAME_EXTENTS", "UTF8_STRING"};

using Atoms = std::array<xcb_atom_t, kAtomCount>;

// All the atoms in one round trip.
Atoms InternAtoms(xcb_connection_t* connection) {
  std::array<xcb_intern_atom_cookie_t, kAtomCount> cookies{};
  for (std::size_t i = 0; i < kAtomCount; ++i) {
    cookies[i] = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(kAtomNames[i].size()),
                                 kAtomNames[i].data());
  }
  Atoms atoms{};
  for (std::size_t i = 0; i < kAtomCount; ++i) {
    const ReplyPtr<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, cookies[i], nullptr));
    atoms[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  }
  return atoms;
}

xcb_get_property_cookie_t AskProperty(xcb_connection_t* connection, xcb_window_t window,
                                      xcb_atom_t property, xcb_atom_t type, std::uint32_t length) {
  return xcb_get_property(connection, 0, window, property, type, 0, length);
}

// The 32-bit values of a property, empty when it is missing or of another
// type (and when the window is gone).
template <class Value>
std::vector<Value> Values(xcb_connection_t* connection, xcb_get_property_cookie_t cookie) {
  const ReplyPtr<xcb_get_property_reply_t> reply(
      xcb_get_property_reply(connection, cookie, nullptr));
  if (!reply || reply->format != 32) {
    return {};
  }
  const auto* data = static_cast<const Value*>(xcb_get_property_value(reply.get()));
  return std::vector<Value>(data, data + xcb_get_property_value_length(reply.get()) / 4);
}

// A window manager is running (its check window names itself, so the
// property is not one left behind by a manager that has gone) and says it
// answers requests for frame extents.
bool ManagerAnswersFrameRequests(xcb_connection_t* connection, xcb_window_t root,
                                 const Atoms& atoms) {
  const auto checkCookie =
      AskProperty(connection, root, atoms[kSupportingWmCheck], XCB_ATOM_WINDOW, 1);
  const auto supportedCookie =
      AskProperty(connection, root, atoms[kSupported], XCB_ATOM_ATOM, 4096);
  const std::vector<xcb_window_t> check = Values<xcb_window_t>(connection, checkCookie);
  const std::vector<xcb_atom_t> supported = Values<xcb_atom_t>(connection, supportedCookie);
  if (check.size() != 1 || std::find(supported.begin(), supported.end(),
                                     atoms[kRequestFrameExtents]) == supported.end()) {
    return false;
  }
  const std::vector<xcb_window_t> itself = Values<xcb_window_t>(
      connection,
      AskProperty(connection, check.front(), atoms[kSupportingWmCheck], XCB_ATOM_WINDOW, 1));
  return itself == check;
}

}  // namespace

FrameQuestion AskForFrame(const QWindow& window) {
  xcb_connection_t* connection = Connection();
  if (connection == nullptr) {
    return {};
  }
  const auto id = static_cast<xcb_window_t>(window.winId());
  const xcb_get_geometry_cookie_t geometryCookie = xcb_get_geometry(connection, id);
  const Atoms atoms = InternAtoms(connection);
  const ReplyPtr<xcb_get_geometry_reply_t> geometry(
      xcb_get_geometry_reply(connection, geometryCookie, nullptr));
  if (!geometry || !ManagerAnswersFrameRequests(connection, geometry->root, atoms)) {
    return {};
  }
  xcb_client_message_event_t request{};
  request.response_type = XCB_CLIENT_MESSAGE;
  request.format = 32;
  request.window = id;
  request.type = atoms[kRequestFrameExtents];
  xcb_send_event(connection, 0, geometry->root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&request));
  xcb_flush(connection);
  return {id, atoms[kFrameExtents]};
}

std::optional<QMargins> FrameAnswer(const FrameQuestion& question,
                                    std::chrono::milliseconds limit) {
  xcb_connection_t* connection = Connection();
  if (connection == nullptr || question.window == 0) {
    return std::nullopt;
  }
  // Qt's event reader takes the property change events, so the answer is
  // looked for directly.
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    const std::vector<std::uint32_t> extents = Values<std::uint32_t>(
        connection,
        AskProperty(connection, question.window, question.answer, XCB_ATOM_CARDINAL, 4));
    if (extents.size() == 4) {
      // The property lists left, right, top and bottom.
      return QMargins(static_cast<int>(extents[0]), static_cast<int>(extents[2]),
                      static_cast<int>(extents[1]), static_cast<int>(extents[3]));
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      return std::nullopt;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(250));
  }
}

void SetClassicIconName(const QWindow& window, const QString& text) {
  xcb_connection_t* connection = Connection();
  if (connection == nullptr) {
    return;
  }
  // The property's STRING type holds Latin-1; other text goes as
  // UTF8_STRING, which the X libraries read as well.
  const QByteArray latin1 = text.toLatin1();
  const bool isLatin1 = QString::fromLatin1(latin1) == text;
  const QByteArray bytes = isLatin1 ? latin1 : text.toUtf8();
  const xcb_atom_t type =
      isLatin1 ? xcb_atom_t{XCB_ATOM_STRING} : InternAtoms(connection)[kUtf8String];
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                      XCB_ATOM_WM_ICON_NAME, type, 8, static_cast<std::uint32_t>(bytes.size()),
                      bytes.constData());
  xcb_flush(connection);
}

}  // namespace forms::backend::window_manager
