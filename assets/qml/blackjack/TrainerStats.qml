// The trainer's accuracy, this session's or of all time; eighteen rows that scroll. The engine
// fills the rows into the list's content.
import QtQuick
import Baize
import kit

DialogFrame {
    title: "Statistics"
    message: ""
    confirmText: "Close"
    cancelText: ""
    panelWidth: 1400

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gapS
        Tabs { objectName: "statTabs"; width: 1240; labels: "This session|All time" }
        ListPanel { objectName: "rows"; width: 1240; height: 560 }
    }
}
