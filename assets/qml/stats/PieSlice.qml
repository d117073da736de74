// One slice of a pie: a ring segment that starts where the slice before it ended and grows
// clockwise from twelve o'clock as the engine raises `fill`, with its share at its middle.
import QtQuick
import Baize

Item {
    id: slice
    property real start: 0      // fraction of the circle before this slice
    property real fill: 0       // fraction drawn so far
    property color color: Theme.gold
    property string label: ""
    property int size: 380

    width: size
    height: size

    Canvas {
        id: canvas
        anchors.fill: parent
        renderStrategy: Canvas.Immediate
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            if (slice.fill <= 0) return
            const r = width / 2
            const from = -Math.PI / 2 + slice.start * 2 * Math.PI
            const to = from + Math.min(slice.fill, 1) * 2 * Math.PI
            ctx.beginPath()
            ctx.arc(r, r, r - 2, from, to, false)
            ctx.arc(r, r, r * 0.52, to, from, true)
            ctx.closePath()
            ctx.fillStyle = slice.color
            ctx.fill()
            ctx.lineWidth = 3
            ctx.strokeStyle = Theme.dialogFill
            ctx.stroke()
        }
    }
    onFillChanged: canvas.requestPaint()
    onStartChanged: canvas.requestPaint()
    onColorChanged: canvas.requestPaint()

    Text {
        // The share sits on the middle of the ring segment drawn so far.
        readonly property real angle: -Math.PI / 2 + (slice.start + slice.fill / 2) * 2 * Math.PI
        readonly property real reach: slice.width * 0.38
        textFormat: Text.PlainText
        visible: slice.label !== "" && slice.fill >= 0.06
        x: slice.width / 2 + Math.cos(angle) * reach - width / 2
        y: slice.height / 2 + Math.sin(angle) * reach - height / 2
        text: slice.label
        color: Theme.ink
        font.family: Theme.uiFamily
        font.pixelSize: Theme.textS
        font.weight: Font.Bold
    }
}
