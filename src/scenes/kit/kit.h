// The whole widget kit: the words in which every screen is written.
//
// A builder adds an object to the parent that it is given and returns the piece that the game needs; `.Owner()` leads
// from a component to its object. In a Row, Column or Grid that is all; elsewhere place it with Pin or SetPosition.
//
//     auto [popup, body] = kit::Popup<HomeOrRetryWindow>(parent, LocalizationKey::word_try_again);
//     kit::Text(body, LocalizationKey::info_bombtile);
//     auto& buttons = kit::Row(body);
//     popup.homeButton = kit::IconButton(buttons, Icon::Home, Tone::Neutral);
//     popup.retryButton = kit::Button(buttons, LocalizationKey::word_retry, Tone::Primary);
#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "localisation/localization_key.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/containers.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/indicators.h"
#include "scenes/kit/inputs.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/screens.h"
#include "scenes/kit/texts.h"
#include "scenes/kit/theme.h"
