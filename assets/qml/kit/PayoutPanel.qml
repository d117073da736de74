// A pay table that slides open over the felt and closed under the top bar, leaving its tab.
// The engine puts one PayTable per section into "content", which scrolls by drag past `maxHeight`.
// Named parts: scroll (with content), openButton, closeButton.
import QtQuick
import Baize

Item {
    id: payout
    property int maxHeight: 560
    property string openText: "Show pays"
    property string closeText: "Hide pays"

    // One tab, drawn under the tables, with a full tap target.
    component Tab: Item {
        id: tab
        signal tapped()
        property alias text: caption.text
        width: 300
        height: Theme.tap
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            width: caption.implicitWidth + 2 * Theme.gapM
            height: 64
            radius: Theme.radiusS
            color: Theme.pillFill
            border.width: 2
            border.color: Theme.hairline
            scale: area.pressed ? 0.96 : 1
            Text {
                id: caption
                textFormat: Text.PlainText
                anchors.centerIn: parent
                color: Theme.gold
                font.family: Theme.uiFamily
                font.pixelSize: Theme.textS
                font.weight: Font.DemiBold
            }
        }
        MouseArea { id: area; anchors.fill: parent; onClicked: tab.tapped() }
    }

    width: 460
    height: scroll.height + Theme.gapS + Theme.tap

    Flickable {
        id: scroll
        objectName: "scroll"
        width: parent.width
        height: Math.min(payout.maxHeight, content.height)
        clip: true
        contentWidth: width
        contentHeight: content.height
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.VerticalFlick
        Column {
            id: content
            objectName: "content"
            width: parent.width
            spacing: Theme.gapS
        }
    }
    // Says that more pays lie past the edge, and where the view stands.
    ScrollIndicator { view: scroll; x: scroll.width - width - 4 }
    Tab {
        objectName: "openButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        text: payout.openText
    }
    Tab {
        objectName: "closeButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        text: payout.closeText
    }
}
