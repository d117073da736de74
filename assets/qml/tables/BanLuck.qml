// The felt of the Ban Luck table: six computer seats on an arc with their chip places in front
// of them, the banker's cards at the foot with the hand's name beside them, the notice line and
// the waiting dots between, and the unseen anchors that cards and chips fly between. The top
// bar, the dock and the wager are templates of their own.
import QtQuick
import Baize
import kit

Item {
    id: table
    width: Theme.canvasWidth
    height: Theme.canvasHeight

    // An unseen place that cards or chips go to; its centre is the point.
    component Anchor: Item { width: 0; height: 0 }
    // Each seat's centre, and its chip places: its stake, the banker's two extra stakes, and
    // what it wins.
    Anchor { objectName: "seat0Pos"; x: 190; y: 716 }
    Anchor { objectName: "seat1Pos"; x: 450; y: 352 }
    Anchor { objectName: "seat2Pos"; x: 790; y: 296 }
    Anchor { objectName: "seat3Pos"; x: 1130; y: 296 }
    Anchor { objectName: "seat4Pos"; x: 1470; y: 352 }
    Anchor { objectName: "seat5Pos"; x: 1730; y: 716 }
    Anchor { objectName: "bet0"; x: 372; y: 680 }
    Anchor { objectName: "betTwo0"; x: 434; y: 680 }
    Anchor { objectName: "betThree0"; x: 496; y: 680 }
    Anchor { objectName: "win0"; x: 558; y: 680 }
    Anchor { objectName: "bet1"; x: 356; y: 566 }
    Anchor { objectName: "betTwo1"; x: 418; y: 566 }
    Anchor { objectName: "betThree1"; x: 480; y: 566 }
    Anchor { objectName: "win1"; x: 542; y: 566 }
    Anchor { objectName: "bet2"; x: 697; y: 508 }
    Anchor { objectName: "betTwo2"; x: 759; y: 508 }
    Anchor { objectName: "betThree2"; x: 821; y: 508 }
    Anchor { objectName: "win2"; x: 883; y: 508 }
    Anchor { objectName: "bet3"; x: 1037; y: 508 }
    Anchor { objectName: "betTwo3"; x: 1099; y: 508 }
    Anchor { objectName: "betThree3"; x: 1161; y: 508 }
    Anchor { objectName: "win3"; x: 1223; y: 508 }
    Anchor { objectName: "bet4"; x: 1378; y: 566 }
    Anchor { objectName: "betTwo4"; x: 1440; y: 566 }
    Anchor { objectName: "betThree4"; x: 1502; y: 566 }
    Anchor { objectName: "win4"; x: 1564; y: 566 }
    Anchor { objectName: "bet5"; x: 1548; y: 680 }
    Anchor { objectName: "betTwo5"; x: 1486; y: 680 }
    Anchor { objectName: "betThree5"; x: 1424; y: 680 }
    Anchor { objectName: "win5"; x: 1362; y: 680 }

    // The special hands' pays, from the table's rules, in the open corners above the end seats:
    // the two-card hands on the left, the five-card hands on the right (under the speed meter).
    // Narrow enough to stay clear of the next seats' boxes and cards.
    FeltPrint {
        objectName: "feltPrint"
        x: 24
        y: 220
        width: 262
        titleSize: Theme.textS
    }
    FeltPrint {
        objectName: "feltPrintRight"
        x: table.width - 24 - width
        y: 220
        width: 262
        titleSize: Theme.textS
    }
    Pill {
        objectName: "notice"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 572
        textColor: Theme.cream
        fontSize: Theme.textM
        minWidth: 360
    }
    Text {
        objectName: "waiting"
        textFormat: Text.PlainText
        x: 860
        y: 632
        width: 200
        color: Theme.creamDim
        font.family: Theme.uiFamily
        font.pixelSize: Theme.textS
    }

    FeltText {
        anchors.right: bankerCards.left
        anchors.rightMargin: Theme.gapL
        y: 752
        text: "Banker"
        dim: true
    }
    Item { id: bankerCards; x: 630; y: 686; width: 660; height: 168 }
    Anchor { objectName: "userCardPos"; x: 960; y: 770 }
    Pill {
        objectName: "userHandLabel"
        x: 1330
        y: 742
        textColor: Theme.cream
        minWidth: 220
    }

    Anchor { objectName: "bankerChips"; x: 960; y: 880 }
    Anchor { objectName: "holePos"; x: 960; y: -60 }
    Anchor { objectName: "trapPos"; x: 960; y: -60 }
}
