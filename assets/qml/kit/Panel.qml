// A dark translucent panel on the felt with a gold hairline and a slab-serif title.
import QtQuick
import Baize

Item {
    id: panel
    property string title: ""
    property int padding: 14
    // Translucent on the felt; a panel that opens over other controls takes Theme.dialogFill.
    property color fill: Theme.panelFill
    // Where the content starts: below the title, or at the padding when there is none.
    readonly property int contentTop: title === "" ? padding : 78
    default property alias content: body.data

    width: 400
    height: 400

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusL
        color: panel.fill
        border.width: 2
        border.color: Theme.hairline
    }
    Text {
        textFormat: Text.PlainText  // names from people and the cloud are never markup
        id: heading
        visible: panel.title !== ""
        anchors.horizontalCenter: parent.horizontalCenter
        y: 26
        text: panel.title
        color: Theme.gold
        font.family: Theme.titleFamily
        font.pixelSize: Theme.textS
        font.weight: Font.Bold
        font.capitalization: Font.AllUppercase
        font.letterSpacing: Theme.printSpacing
    }
    Item {
        id: body
        x: panel.padding
        y: panel.contentTop
        width: panel.width - 2 * panel.padding
        height: panel.height - panel.contentTop - panel.padding
    }
}
