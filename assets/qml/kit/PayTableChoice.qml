// One pay table to choose: a segment of a PayTableChooser, gold when chosen. It holds its table's
// rows; the chooser's table shows the chosen segment's.
import QtQuick
import Baize

Rectangle {
    id: choice
    signal tapped()
    property bool highlighted: false
    property string title: ""
    property var rows: ""
    width: Theme.tap
    height: Theme.tap
    radius: Theme.radiusM
    color: highlighted ? Theme.gold : Theme.slate
    border.width: 2
    border.color: highlighted ? Theme.goldLight : Theme.hairline
    Text {
        textFormat: Text.PlainText  // names from people and the cloud are never markup
        anchors.centerIn: parent
        text: choice.title
        color: choice.highlighted ? Theme.ink : Theme.cream
        font.family: Theme.uiFamily
        font.pixelSize: Theme.textM
        font.weight: Font.Bold
    }
    MouseArea { anchors.fill: parent; onClicked: choice.tapped() }
}
