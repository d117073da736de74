// The speed selector: a gauge icon and a row of marks, as many lit as the level. One tap steps on.
import QtQuick
import Baize

Item {
    id: speed
    signal tapped()

    property int level: 2
    property int marks: 4
    readonly property bool pressed: area.pressed

    width: row.width + 2 * Theme.gapM
    height: Theme.tap

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusM
        color: area.pressed ? Qt.rgba(1, 1, 1, 0.06) : "transparent"
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: Theme.gapS
        Text {
            textFormat: Text.PlainText  // names from people and the cloud are never markup
            anchors.verticalCenter: parent.verticalCenter
            text: "SPEED"
            color: Theme.cream
            font.family: Theme.uiFamily
            font.pixelSize: Theme.textS
            font.weight: Font.DemiBold
            font.letterSpacing: Theme.capsSpacing
        }
        Repeater {
            model: speed.marks
            delegate: Rectangle {
                required property int index
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 8
                width: 14
                height: 18 + index * 8
                radius: 3
                color: index < speed.level ? Theme.gold : Qt.rgba(0.96, 0.94, 0.89, 0.22)
            }
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: speed.tapped()
    }
}
