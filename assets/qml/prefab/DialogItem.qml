// One message box of the dialog manager: the kit's frame, OK alone or OK and Cancel. The
// engine sets `message` and `messageSize` and hides `cancel` for a one-button box.
import QtQuick
import Baize
import kit

DialogFrame {
    confirmText: "OK"
    cancelText: "Cancel"
    panelWidth: 1000
}
