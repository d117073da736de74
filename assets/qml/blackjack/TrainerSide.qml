// The running drill beside the hand: its rules, its hands, the count so far and the last miss.
import QtQuick
import Baize
import kit

Panel {
    title: "Drill"
    width: 520
    height: 620

    component Line: Text {
        textFormat: Text.PlainText
        width: parent.width
        wrapMode: Text.WordWrap
        color: Theme.cream
        font.family: Theme.uiFamily
        font.pixelSize: Theme.textS
    }
    component Figure: Item {
        property string caption: ""
        property alias valueName: value.objectName
        width: parent.width
        height: 48
        Text {
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            text: parent.caption
            color: Theme.creamDim
            font.family: Theme.uiFamily
            font.pixelSize: Theme.textS
        }
        Text {
            id: value
            textFormat: Text.PlainText
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.gold
            font.family: Theme.moneyFamily
            font.pixelSize: Theme.textM
            font.weight: Font.Bold
        }
    }

    Column {
        x: 10
        width: parent.width - 20
        spacing: 4
        Line { objectName: "textRule"; color: Theme.goldPrint }
        Line { objectName: "textHandType" }
        Figure { caption: "Hands left"; valueName: "textHandLeft" }
        Figure { caption: "Correct"; valueName: "textCorrect" }
        Figure { caption: "Wrong"; valueName: "textWrong" }
        Figure { caption: "Accuracy"; valueName: "textAccuracy" }
        Line { objectName: "textLastWrong"; color: Theme.creamDim }
    }
}
