/*
 * Prepares a dialog's native window through xcb before it is mapped: keeps it off the task bar,
 * limits it to moving and closing, and asks the window manager how wide its frame will be. The
 * hints are properties on the window, which the manager reads when it maps it. Without an X11
 * connection nothing is done and the frame counts as empty.
 */
#include "toolkit/x11.h"

#include <QDeadlineTimer>
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <thread>
#include <vector>

namespace runner::x11 {
namespace {

using namespace std::chrono_literals;

// The calling thread sleeps and polls for up to this long.
constexpr auto longest_wait_for_frame = 500ms;

template <class Reply>
auto owned(Reply* reply)
{
    // Replies from xcb are allocated with malloc and belong to the caller. A null reply is fine,
    // since unique_ptr then calls no deleter.
    return std::unique_ptr<Reply, decltype(&std::free)>(reply, &std::free);
}

// Writes its properties directly, which suits a window only until it is mapped; after that, the
// manager expects state changes as messages to the root window.
class UnmappedWindow {
public:
    UnmappedWindow(xcb_connection_t* connection, xcb_window_t id) : connection_(connection), id_(id)
    {
        if (const auto geometry =
                owned(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr)))
            root_ = geometry->root;
        // The manager lists the hints it supports on the root window. If the root was not found,
        // the list stays empty and every manager_knows is false.
        known_to_manager_ = property(root_, atom("_NET_SUPPORTED"));
    }

    void skip_task_bar() const { add_state("_NET_WM_STATE_SKIP_TASKBAR"); }

    void allow_only_move_and_close() const
    {
        constexpr uint32_t has_functions = 1, has_decorations = 2;
        constexpr uint32_t move = 4, close = 32;
        constexpr uint32_t border = 2, title_bar = 8;
        const xcb_atom_t hints = atom("_MOTIF_WM_HINTS");
        // The first value says which of the next two count. Here that is 3, with functions 36 and
        // decorations 10; resizing, minimising and maximising are left out. The property serves as
        // its own type.
        set_property(hints, hints, {has_functions | has_decorations, move | close, border | title_bar, 0, 0});

        const bool under_openbox = manager_knows(atom("_OB_APP_TYPE"));
        if (under_openbox) {
            // Openbox takes its buttons from the window's type alone. Elsewhere a toolbar may get no title
            // bar.
            set_property(atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM,
                         {atom("_NET_WM_WINDOW_TYPE_TOOLBAR"), atom("_NET_WM_WINDOW_TYPE_DIALOG")});
            // Its Alt+Tab passes over a toolbar unless that is modal, and a covered page would be lost.
            add_state("_NET_WM_STATE_MODAL");
        }
    }

    // In the order of QMargins and in the screen's dots, not Qt's pixels. Empty if the manager
    // cannot tell or does not answer in time.
    QMargins expected_frame() const
    {
        const xcb_atom_t request = atom("_NET_REQUEST_FRAME_EXTENTS");
        if (!manager_knows(request))
            return {};
        ask_manager(request);

        // The events of this connection are Qt's to read, so the answer is polled for.
        const xcb_atom_t answer = atom("_NET_FRAME_EXTENTS");
        for (const QDeadlineTimer deadline(longest_wait_for_frame); !deadline.hasExpired();) {
            const std::vector<uint32_t> extents = property(id_, answer);
            if (extents.size() == 4) // left, right, top, bottom
                return {int(extents[0]), int(extents[2]), int(extents[1]), int(extents[3])};
            std::this_thread::sleep_for(250us);
        }
        return {};
    }

private:
    xcb_atom_t atom(std::string_view name) const
    {
        const auto request =
            xcb_intern_atom(connection_, false, static_cast<uint16_t>(name.size()), name.data());
        const auto reply = owned(xcb_intern_atom_reply(connection_, request, nullptr));
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }

    /// A property that is a list of 32-bit values; empty if the window does not have it.
    std::vector<uint32_t> property(xcb_window_t window, xcb_atom_t name) const
    {
        // Counted in 32-bit units; a longer list is cut off here.
        constexpr uint32_t most_values = 1024;
        const auto request = xcb_get_property(connection_, false, window, name, XCB_ATOM_ANY, 0, most_values);
        const auto reply = owned(xcb_get_property_reply(connection_, request, nullptr));
        // A property that does not exist comes back with format 0.
        if (!reply || reply->format != 32)
            return {};
        const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
        // Copied out, as the reply is freed on return.
        return {values, values + reply->value_len};
    }

    void set_property(xcb_atom_t name, xcb_atom_t type, const std::vector<uint32_t>& values,
                      uint8_t mode = XCB_PROP_MODE_REPLACE) const
    {
        xcb_change_property(connection_, mode, id_, name, type, 32, static_cast<uint32_t>(values.size()),
                            values.data());
    }

    void add_state(std::string_view name) const
    {
        // Appending keeps the states set before, so that modal does not replace the task bar one.
        set_property(atom("_NET_WM_STATE"), XCB_ATOM_ATOM, {atom(name)}, XCB_PROP_MODE_APPEND);
    }

    bool manager_knows(xcb_atom_t name) const { return std::ranges::count(known_to_manager_, name) > 0; }

    void ask_manager(xcb_atom_t request) const
    {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = id_;
        message.type = request;
        // The event goes to the root, where the manager listens with these masks; the window field
        // says which window is meant. It is only queued here, and the wait for the first property
        // reply in expected_frame sends it off.
        xcb_send_event(connection_, false, root_,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&message));
    }

    xcb_connection_t* connection_;
    xcb_window_t id_;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    std::vector<xcb_atom_t> known_to_manager_;
};

} // namespace

QMargins prepare_dialog(WId window)
{
    const auto* native = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!native || !native->connection())
        return {};
    const UnmappedWindow dialog(native->connection(), static_cast<xcb_window_t>(window));
    dialog.skip_task_bar();
    dialog.allow_only_move_and_close();
    // Asked last, so that the manager can take the hints into account.
    return dialog.expected_frame();
}

} // namespace runner::x11
