// The purchase panel of the video poker machine in the collection: a price per credit among the
// chips, a count, the money left. Made the first time the table shows it, over the felt and the
// hands and under the bars.
import QtQuick
import Baize
import kit

Item {
    width: 1100
    height: 690
    // The table dimmed and out of reach under the panel, wherever the panel stands.
    Rectangle {
        x: -Theme.canvasWidth - Theme.bleed
        y: -Theme.canvasHeight - Theme.bleed
        width: 3 * Theme.canvasWidth + 2 * Theme.bleed
        height: 3 * Theme.canvasHeight + 2 * Theme.bleed
        color: Theme.maskFill
        MouseArea { anchors.fill: parent }
    }
    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusL
        color: Theme.dialogFill
        border.width: 2
        border.color: Theme.hairline
    }
    MouseArea { anchors.fill: parent }  // taps on the panel stay on it
    Text {
        y: 26
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: "BUY CREDITS"
        color: Theme.gold
        font.family: Theme.titleFamily
        font.pixelSize: Theme.textXL
        font.weight: Font.Bold
        font.letterSpacing: Theme.printSpacing
    }
    Text {
        objectName: "chosenPrice"
        y: 104
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: "Price per credit: 1"
        color: Theme.cream
        font.family: Theme.uiFamily
        font.pixelSize: Theme.textM
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 160
        spacing: 8
        Repeater {
            model: 9
            delegate: Item {
                id: price
                required property int index
                objectName: "price" + index
                signal tapped()
                property string text: ""
                property bool selected: false
                width: 112
                height: 112
                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    color: price.selected ? Qt.rgba(0.91, 0.765, 0.416, 0.25) : Theme.pillFill
                    border.width: price.selected ? 4 : 2
                    border.color: price.selected ? Theme.gold : Theme.hairline
                }
                Text {
                    anchors.centerIn: parent
                    text: price.text
                    color: Theme.cream
                    font.family: Theme.moneyFamily
                    font.pixelSize: Theme.textS
                    font.weight: Font.DemiBold
                }
                MouseArea { anchors.fill: parent; onClicked: price.tapped() }
            }
        }
    }
    Item {
        objectName: "creditSlider"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 318
        width: sliderRow.implicitWidth
        height: Theme.tap
        Row {
            id: sliderRow
            spacing: Theme.gapM
            IconButton { objectName: "minus"; icon: "minus"; glyph: "\u2212" }
            SliderBar { objectName: "slider"; anchors.verticalCenter: parent.verticalCenter; width: 520; stepSize: 1 }
            IconButton { objectName: "plus"; icon: "plus"; glyph: "+" }
            Pill { objectName: "amount"; anchors.verticalCenter: parent.verticalCenter; money: true; minWidth: 220; fontSize: Theme.textM }
        }
    }
    Pill {
        objectName: "moneyLeft"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 448
        money: true
        minWidth: 420
        fontSize: Theme.textM
        text: "Money left: 0"
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 540
        spacing: 24
        ActionButton { objectName: "moreChips"; text: "More chips" }
        ActionButton { objectName: "closeRebuy"; text: "Close" }
        ActionButton { objectName: "confirmRebuy"; text: "Buy"; gold: true }
    }
}
