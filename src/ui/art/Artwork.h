#pragma once

#include <QIcon>
#include <QImage>

// The program's own pictures, drawn in code at any device pixel ratio.
class Artwork {
public:
    static constexpr int ImageCount = 13;
    static constexpr int ImageSize = 23;
    static constexpr int BoxSize = 16;

    enum Index {
        WhiteStone = 0,
        BlackStone = 1,
        OpenFolder = 2,
        DiskDrive = 3,
        BoardWithStones = 4,
        CirclingArrows = 5,
        PowerButton = 6,
        QuestionMark = 7,
        Envelope = 8,
        WhiteStoneDimmed = 9,
        BlackStoneDimmed = 10,
        Palette = 11,
        ColourRing = 12,
    };

    // Image index of the image list, 23 x 23 logical pixels, rendered at dpr. Each is painted once
    // per ratio and kept for the rest of the run.
    static QImage listImage(int index, qreal dpr = 1.0);
    static QIcon listIcon(int index);
    static bool isStone(int index);
    // The disc that every stone image shares: true where a stone covers device pixel (x, y) of
    // an image rendered at dpr. In logical pixels it is 21 across, centred on pixel (11, 11).
    static bool inStoneDisc(int x, int y, qreal dpr);

    // The option boxes: a small square, ticked or empty, 16 x 16 logical pixels.
    static QImage optionBox(bool ticked, qreal dpr = 1.0);
    // A patch of board grid with black and white stones.
    static QIcon applicationIcon();
    static QImage applicationImage(int size);
};
