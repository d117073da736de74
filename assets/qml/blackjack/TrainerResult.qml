// The drill that has just ended, row by row.
import QtQuick
import Baize
import kit

DialogFrame {
    title: "Drill complete"
    message: ""
    confirmText: "Menu"
    cancelText: ""
    panelWidth: 1400

    ListPanel { objectName: "rows"; anchors.horizontalCenter: parent.horizontalCenter; width: 1240; height: 640 }
}
