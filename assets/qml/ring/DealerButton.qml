// The dealer button beside a seat's face: an ivory puck with one big "D", the letter players
// look for, readable on a phone where a whole word on a puck this size is not.
import QtQuick
import Baize

Item {
    width: 72
    height: 72

    Image {
        anchors.fill: parent
        source: Theme.asset("misc/dealer_button.png")
        sourceSize: Qt.size(160, 160)
        smooth: true
        mipmap: true
    }
    Text {
        objectName: "dealerLetter"
        textFormat: Text.PlainText
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -2  // the puck's face sits above its rim
        text: "D"
        color: "#1B1B1E"
        font.family: Theme.titleFamily
        font.pixelSize: 44
        font.weight: Font.Bold
    }
}
