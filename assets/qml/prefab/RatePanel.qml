// The rate prompt: asks, after a good run at the tables, for a rating in the store. Named parts
// (from the kit's frame): mask, panel, confirm (rate now), cancel (later).
import QtQuick
import Baize
import kit

DialogFrame {
    title: "Enjoying the tables?"
    message: "If Baize gives you a good evening at the felt, a rating in the store helps us keep the tables open. It takes a moment."
    confirmText: "Rate now"
    cancelText: "Later"
    panelWidth: 1000
}
