// A single-game edition's own "what's new": a new option at this table, and the way to it.
// Named parts: cancel (OK), confirm (show me).
import QtQuick
import Baize
import kit

DialogFrame {
    title: "New at this table"
    message: "This version brings a new option to the game. Show me opens the place where you will find it, at the bottom."
    cancelText: "OK"
    confirmText: "Show me"
}
