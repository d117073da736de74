// Segmented tabs. To the engine they are a slider of whole steps: `value` is the chosen tab's
// index, from 0 to the last, and `moved` reports a tap on another tab.
import QtQuick
import Baize

Item {
    id: tabs
    signal moved(real value)

    // A list of captions, or one text with the captions split by "|".
    property var labels: []
    property real value: 0
    property real from: 0
    property real to: Math.max(0, count - 1)

    readonly property var captions: typeof labels === "string" ? labels.split("|") : (labels || [])
    readonly property int count: captions.length
    readonly property int current: Math.round(value - from)
    readonly property real segment: count > 0 ? (width - 12) / count : 0

    width: 720
    height: Theme.tap

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 8
        anchors.bottomMargin: 8
        radius: Theme.radiusM + 4
        color: Theme.pillFill
        border.width: 2
        border.color: Theme.hairline
        opacity: tabs.enabled ? 1 : Theme.disabledOpacity

        Rectangle {
            // The chosen tab, sliding under the captions.
            x: 6 + tabs.current * tabs.segment
            y: 6
            width: tabs.segment
            height: parent.height - 12
            radius: Theme.radiusM
            color: Theme.gold
            visible: tabs.count > 0
            Behavior on x { NumberAnimation { duration: Theme.toggleSlide; easing.type: Easing.OutCubic } }
        }
        Row {
            x: 6
            Repeater {
                model: tabs.captions
                delegate: Text {
                    textFormat: Text.PlainText  // names from people and the cloud are never markup
                    required property string modelData
                    required property int index
                    width: tabs.segment
                    height: tabs.height - 16
                    text: modelData
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    color: index === tabs.current ? Theme.ink : Theme.cream
                    font.family: Theme.uiFamily
                    font.pixelSize: Theme.textS
                    font.weight: Font.DemiBold
                }
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: mouse => {
            if (tabs.count === 0) return
            const index = Math.max(0, Math.min(tabs.count - 1, Math.floor((mouse.x - 6) / tabs.segment)))
            const v = tabs.from + index
            if (v !== tabs.value) {
                tabs.value = v
                tabs.moved(v)
            }
        }
    }
}
