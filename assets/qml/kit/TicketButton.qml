// The daily free tickets in the top bar: a pill with the ticket icon and the count-down to the
// next free ones; it opens the slot machine. The gold dot says there are tickets to spend.
// Named parts: awardTime (the count-down text), slotMachineNotice (the dot).
import QtQuick
import Baize

Item {
    id: tickets
    signal tapped()

    property string time: ""

    implicitWidth: pill.width
    width: implicitWidth
    height: Theme.tap

    TextMetrics {
        // The widest a count-down gets, so that the pill keeps its width as it counts.
        id: widest
        font: countDown.font
        text: "88:88:88"
    }

    Rectangle {
        id: pill
        anchors.centerIn: parent
        width: Math.max(Theme.tap, row.width + 2 * Theme.gapM)
        height: 68
        radius: height / 2
        color: Theme.wellFill
        border.width: 2
        border.color: Theme.hairline
        scale: area.pressed ? 0.96 : 1
        opacity: tickets.enabled ? 1 : Theme.disabledOpacity
        Behavior on scale { NumberAnimation { duration: area.pressed ? Theme.pressIn : Theme.pressOut } }

        Row {
            id: row
            anchors.centerIn: parent
            spacing: Theme.gapS
            Item {
                width: 44
                height: 44
                anchors.verticalCenter: parent.verticalCenter
                // The stand-in star is made only while the art is missing.
                Loader {
                    anchors.centerIn: parent
                    z: 1
                    active: icon.status !== Image.Ready
                    sourceComponent: Component {
                        Text {
                            textFormat: Text.PlainText
                            text: "\u2605"
                            color: Theme.gold
                            font.pixelSize: Theme.textM
                        }
                    }
                }
                Image {
                    id: icon
                    anchors.fill: parent
                    sourceSize: Qt.size(88, 88)
                    source: Theme.asset("icons/ticket.png")
                    fillMode: Image.PreserveAspectFit
                    smooth: true
                    mipmap: true
                }
                Rectangle {
                    objectName: "slotMachineNotice"
                    x: parent.width - 14
                    y: -8
                    width: 22
                    height: 22
                    radius: 11
                    color: Theme.gold
                    border.width: 3
                    border.color: Theme.wellFill
                }
            }
            Text {
                textFormat: Text.PlainText  // names from people and the cloud are never markup
                id: countDown
                objectName: "awardTime"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(implicitWidth, widest.width)
                text: tickets.time
                color: Theme.cream
                font.family: Theme.moneyFamily
                font.pixelSize: Theme.textS + 2
                font.weight: Font.DemiBold
            }
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: tickets.tapped()
    }
}
