/*
 * Carries a borrowed painter, which must outlive it, together with a height.
 */
#pragma once

#include <QPainter>

struct PresentationSpace {
    QPainter& painter;
    int height;
};
