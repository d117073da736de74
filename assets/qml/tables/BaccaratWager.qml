// The wager, in the dock's middle: a caption over a whole-chip slider, with the wager beside it.
import QtQuick
import Baize
import kit

Item {
    id: wager
    width: 720
    height: Theme.dockHeight

    Text {
        textFormat: Text.PlainText
        x: 0
        y: 8
        text: "Wager on the Player"
        color: Theme.goldPrint
        font.family: Theme.uiFamily
        font.pixelSize: Theme.textS
        font.weight: Font.DemiBold
    }
    SliderBar {
        objectName: "slider"
        x: 0
        y: 50
        width: 520
        stepSize: 1
    }
    Text {
        objectName: "amount"
        textFormat: Text.PlainText
        x: 540
        y: 50
        width: wager.width - x
        height: Theme.tap
        verticalAlignment: Text.AlignVCenter
        color: Theme.cream
        font.family: Theme.moneyFamily
        font.pixelSize: Theme.textL
        font.weight: Font.DemiBold
    }
}
