// The marker that orbits the spot where the player acts, on a blackjack felt built in code.
import QtQuick
import Baize

Rectangle {
    width: 22
    height: 22
    radius: 11
    color: Theme.goldLight
    border.width: 2
    border.color: Theme.gold
}
