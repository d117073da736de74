// A pie with its caption and legend. Named parts: slices (the engine puts PieSlice items on its
// centre), legend (a column of PieLegendRow), noData (shown when nothing has been counted).
import QtQuick
import Baize

Item {
    id: chart
    property string caption: ""
    property bool empty: true

    width: 1300
    height: empty ? 150 : 500

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusL
        color: Qt.rgba(0.957, 0.937, 0.886, 0.04)
        border.width: 1
        border.color: Qt.rgba(0.91, 0.765, 0.416, 0.2)
    }
    Text {
        textFormat: Text.PlainText
        x: Theme.gapL
        y: Theme.gapM
        text: chart.caption
        color: Theme.gold
        font.family: Theme.titleFamily
        font.pixelSize: Theme.textM
        font.weight: Font.Bold
    }
    Item {
        objectName: "slices"
        visible: !chart.empty
        x: 60
        y: 90
        width: 380
        height: 380
    }
    Column {
        objectName: "legend"
        visible: !chart.empty
        x: 500
        y: 100
        spacing: 4
    }
    Text {
        objectName: "noData"
        textFormat: Text.PlainText
        x: Theme.gapL
        y: 88
        text: "Nothing played yet: the chart fills as you play."
        color: Theme.creamDim
        font.family: Theme.uiFamily
        font.pixelSize: Theme.textS
    }
}
