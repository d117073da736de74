// A betting circle printed on the felt: gold ring, its name beneath, the stake in a pill above.
// The ring's centre is the item's centre, so chips sent to the spot land in the middle.
import QtQuick
import Baize

Item {
    id: spot
    signal tapped()

    property string label: ""
    // The stake as the engine formats it; empty hides the pill.
    property string amount: ""
    // Lit when this is the spot to bet on now.
    property bool highlighted: false
    // A chip to draw in the ring (its value; 0 draws none) and how many to stack.
    property int chip: 0
    property int stack: 1
    property int ring: Theme.betSpot
    readonly property bool pressed: area.pressed

    width: Math.max(ring, label === "" ? 0 : caption.implicitWidth) + 20
    height: ring + 2 * 66

    Pill {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: circle.top
        anchors.bottomMargin: 1
        visible: spot.amount !== ""
        text: spot.amount
        money: true
    }

    Rectangle {
        id: circle
        anchors.centerIn: parent
        width: spot.ring
        height: spot.ring
        radius: width / 2
        color: Theme.shade
        border.width: spot.highlighted ? 5 : 3
        border.color: spot.highlighted ? Theme.gold : Theme.printLine
        Behavior on border.width { NumberAnimation { duration: Theme.highlightFade } }

        Rectangle {
            // Pressed: the ring fills faintly.
            anchors.fill: parent
            radius: width / 2
            color: Qt.rgba(0.91, 0.765, 0.416, 0.14)
            visible: area.pressed
        }
    }

    Item {
        // Where chips sit; the engine may also land its own chip nodes here.
        id: chips
        objectName: "chips"
        anchors.centerIn: circle
        width: Math.round(spot.ring * 0.75)
        height: width

        Repeater {
            model: spot.chip > 0 ? Math.max(1, spot.stack) : 0
            delegate: Item {
                required property int index
                width: chips.width
                height: chips.height
                // Each chip of a stack sits a little above the one under it.
                y: ((Math.max(1, spot.stack) - 1) / 2 - index) * 8
                Chip {
                    anchors.fill: parent
                    size: chips.width
                    value: spot.chip
                }
            }
        }
    }

    FeltText {
        id: caption
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: circle.bottom
        anchors.topMargin: 7
        visible: spot.label !== ""
        text: spot.label
        color: spot.highlighted ? Theme.gold : Theme.goldPrint
    }

    MouseArea {
        id: area
        anchors.fill: circle
        onClicked: spot.tapped()
    }
}
