// One die, drawn: a rounded cream block with the face's pips. The pips are painted once into one
// picture, so a board of dice costs the renderer two nodes a die, whatever their faces.
import QtQuick
import Baize

Rectangle {
    id: die
    property int face: 1
    property int size: 40
    width: size
    height: size
    radius: size * 0.18
    color: Theme.cream
    border.width: Math.max(1, size * 0.04)
    border.color: Qt.rgba(0, 0, 0, 0.35)

    // Where pips stand on a 3 x 3 grid, for each face.
    readonly property var pips: [[], [4], [0, 8], [0, 4, 8], [0, 2, 6, 8], [0, 2, 4, 6, 8], [0, 2, 3, 5, 6, 8]]
    readonly property int shown: Math.max(1, Math.min(6, face))
    onShownChanged: pipArt.requestPaint()
    onSizeChanged: pipArt.requestPaint()

    Canvas {
        id: pipArt
        anchors.fill: parent
        onPaint: {
            const ctx = getContext("2d");
            ctx.reset();
            const d = die.size * 0.2;
            ctx.fillStyle = die.shown === 1 ? "#B3261E" : Theme.ink;
            for (const at of die.pips[die.shown]) {
                ctx.beginPath();
                ctx.ellipse(die.size * (0.23 + 0.27 * (at % 3)) - d / 2, die.size * (0.23 + 0.27 * Math.floor(at / 3)) - d / 2, d, d);
                ctx.fill();
            }
        }
    }
}
