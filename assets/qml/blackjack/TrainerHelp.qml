// One of the trainer's help pages: a title and its text, read from the trainer's texts.
import QtQuick
import Baize
import kit

DialogFrame {
    title: ""
    message: ""
    confirmText: "Close"
    cancelText: ""
    panelWidth: 1500
    messageSize: Theme.textS
}
