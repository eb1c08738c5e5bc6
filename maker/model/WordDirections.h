#pragma once
// The find-a-word direction setting (Globals.direction): 0 words run in two directions, 1 in
// four, 2 in eight. The setting also comes from documents, so anything but 0..2 counts as the
// two-direction one wherever it is read: the fill, the print options' buttons and their hint.

namespace maker {

constexpr int kDirectionSettings = 3;

constexpr int directionSetting(int direction)
{
    return direction >= 0 && direction < kDirectionSettings ? direction : 0;
}

} // namespace maker
