// The keys under which a level's UI manager holds its windows and popups.
#pragma once

enum class WindowType
{
    Gift = 0,
    DuelTop = 2,
    DuelAvatarSelection = 3,
    DuelLoading = 4,
    SelectAvatar = 5,
    DuelLevelEnd = 6,
    SpinWheel = 7,
};

enum class PopupWindowType
{
    None = 0,
    TimeUpWindow = 1,
    EarnGemWindow = 2,
    HomeOrRetryWindow = 3,
    Review = 4,
    UnlockItem = 6,
    DuelUnlocked = 7,
};
