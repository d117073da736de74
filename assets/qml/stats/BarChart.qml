// The biggest win of each game as bars, largest first. Named part: bars (a column of BarRow).
import QtQuick
import Baize

Item {
    id: chart
    property string caption: "Biggest wins"
    property bool empty: false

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
    Text {
        textFormat: Text.PlainText
        visible: chart.empty
        x: Theme.gapL
        y: 88
        text: "No wins yet: your biggest win at each table shows here."
        color: Theme.creamDim
        font.family: Theme.uiFamily
        font.pixelSize: Theme.textS
    }
    Column {
        objectName: "bars"
        visible: !chart.empty
        x: 30
        y: 96
        spacing: 2
    }
}
