// One bar of the biggest-win chart: the game's name, the bar and its counting amount.
import QtQuick
import Baize

Item {
    id: bar
    property string name: ""
    property string value: ""
    property real fill: 0   // of the track, grown by the engine

    width: 1240
    height: 76

    Text {
        textFormat: Text.PlainText
        width: 380
        anchors.verticalCenter: parent.verticalCenter
        elide: Text.ElideRight
        text: bar.name
        color: Theme.cream
        font.family: Theme.uiFamily
        font.pixelSize: Theme.textRow
    }
    Rectangle {
        id: track
        x: 400
        width: 640
        height: 40
        radius: 20
        anchors.verticalCenter: parent.verticalCenter
        color: Qt.rgba(0.957, 0.937, 0.886, 0.07)
        Rectangle {
            width: Math.max(bar.fill > 0 ? height : 0, track.width * Math.min(bar.fill, 1))
            height: parent.height
            radius: 20
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Theme.goldDeep }
                GradientStop { position: 1; color: Theme.goldLight }
            }
        }
    }
    Text {
        textFormat: Text.PlainText
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 180
        horizontalAlignment: Text.AlignRight
        text: bar.value
        color: Theme.gold
        font.family: Theme.moneyFamily
        font.pixelSize: Theme.textRow
        font.weight: Font.DemiBold
    }
}
