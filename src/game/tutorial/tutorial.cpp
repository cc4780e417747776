/*
 * Runs the tutorial as a chain of routines over tutorialSequence. Opening waits for the board,
 * gathers each step's tiles, switches them off and asks for the first step. Each accepted
 * SequenceNext starts one Step, which closes the previous step and opens the next, until none is
 * left and Finish leaves for the game. currentSequence counts the opened steps, so the one on
 * screen has the index below it. m_stepPending and m_finishing keep these routines from
 * overlapping.
 */
#include "game/tutorial/tutorial.h"

#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/board/board_manager.h"
#include "game/board/tile.h"
#include "game/controller/game_manager.h"
#include "game/state/data.h"
#include "localisation/localizator.h"

namespace Zelmor::Glinterra
{
using namespace Data::ConstStrings;

void Zelmor_Tutorial::OnCreate()
{
    if (!s_instance)
        s_instance = this;
}

void Zelmor_Tutorial::OnStart()
{
    StartRoutine(Opening());
    // The board takes another place in a window of another shape.
    Scenes::StageResized().Subscribe(*this, [this] {
        // The hand has to stay inactive until Opening shows it, because PointAtFirstPair reads the
        // first step's first tile without checking that there is one.
        if (handAnim && handAnim->IsActive())
            PointAtFirstPair();
    });
}

Routine Zelmor_Tutorial::Opening()
{
    const Object& tiles = *Data::BoardManager->boardParent;
    // The children are searched just once, so a search on a half-filled board would leave steps
    // without their tiles. The count must match exactly.
    while (tiles.Children().size() != TILE_COUNT)
        co_await NextFrame();

    GetTileSequence();
    // Needs the pairs found above, and must come before the first step opens, or it would switch
    // that step's tiles off again.
    DisableTiles();
    SequenceNext(true, 0);
    if (handAnim && !tutorialSequence.empty() && !tutorialSequence.front().pairTile.empty())
    {
        PointAtFirstPair();
        handAnim->SetActive(true);
    }
    co_await EndOfFrame();
}

void Zelmor_Tutorial::PointAtFirstPair()
{
    if (const Zelmor_Tile* tile = tutorialSequence.front().pairTile.front().Get())
        handAnim->SetGlobalPosition(tile->Owner().GlobalPosition());
}

void Zelmor_Tutorial::GetTileSequence()
{
    const Object& tiles = *Data::BoardManager->boardParent;
    for (TutorialSequenceData& step : tutorialSequence)
    {
        for (const auto& child : tiles.Children())
        {
            Zelmor_Tile* tile = child->Find<Zelmor_Tile>();
            // Matches are appended, so a second call would list the same tiles twice.
            if (tile && tile->Id() == step.idSequnce)
                step.pairTile.emplace_back(tile);
        }
    }
}

void Zelmor_Tutorial::DisableTiles()
{
    for (TutorialSequenceData& step : tutorialSequence)
        SetTileStatus(false, step);
}

void Zelmor_Tutorial::SetTileStatus(bool status, TutorialSequenceData& step) const
{
    // At most two tiles are touched, even if more share the id; a step with fewer is handled as
    // far as it goes.
    for (std::size_t i = 0; i < std::min<std::size_t>(2, step.pairTile.size()); ++i)
    {
        if (Zelmor_Tile* tile = step.pairTile[i].Get())
        {
            tile->SetEnabled(status);
            tile->SetTint(status ? Color::White() : disableColor);
        }
    }
}

void Zelmor_Tutorial::ShowInfo(int step)
{
    // Indices 0 to 5 show a message; from 6 on the panel is hidden. The bounds check also guards
    // the lookup below.
    const bool shown = step < MESSAGE_STEPS && step < static_cast<int>(tutorialSequence.size());
    if (infoPanel)
        infoPanel->SetActive(shown);
    if (shown && infoTxt)
        Localizator::Show(*infoTxt, tutorialSequence[step].info);
}

void Zelmor_Tutorial::SequenceNext(bool pathValid, float t)
{
    if (m_stepPending || m_finishing)
        return;
    // With 8 steps, the call made while the last is open finds 8 here and ends the tutorial, so
    // the last step is never closed by Step.
    if (currentSequence >= static_cast<int>(tutorialSequence.size()))
    {
        m_finishing = true;
        StartRoutine(Finish());
        return;
    }
    m_stepPending = true;
    StartRoutine(Step(pathValid, t));
}

Routine Zelmor_Tutorial::Step(bool pathValid, float t)
{
    const int i = currentSequence;
    // This pointer is used again after the wait, so tutorialSequence must not grow or shrink while
    // a step is pending.
    TutorialSequenceData* previous = i > 0 ? &tutorialSequence[i - 1] : nullptr;
    if (previous)
    {
        if (handAnim)
            handAnim->SetActive(false);
        if (previous->showTileLine && previous->tileLine)
        {
            previous->tileLine->SetActive(true);
            previous->tileLine->DestroyAfter(LINE_TIME);
            // Replaces the caller's wait, so the next step opens as the line disappears.
            t = LINE_TIME;
        }
    }
    co_await Seconds(t);

    if (previous)
    {
        if (!pathValid)
            SetTileStatus(false, *previous);
        if (patterns)
            patterns->SetActive(true);
        if (previous->check)
            previous->check->SetActive(true);
        if (previous->hightLightSprite)
            previous->hightLightSprite->SetTint(unselectColor);
    }
    TutorialSequenceData& step = tutorialSequence[i];
    if (step.hightLightSprite)
        step.hightLightSprite->SetTint(Color::White());
    SetTileStatus(true, step);
    ShowInfo(i);
    currentSequence = i + 1;
    // The count is 7 when the step of index 6 opens, the first one without a message.
    if (currentSequence == SKIP_FROM_STEP && skipBtn)
        skipBtn->SetActive(true);
    // Cleared last, so a new try is accepted only once the step is fully open.
    m_stepPending = false;
}

Routine Zelmor_Tutorial::Finish()
{
    if (const TutorialSequenceData& last = tutorialSequence.back(); last.showTileLine && last.tileLine)
    {
        last.tileLine->SetActive(true);
        // The line lives exactly as long as the wait before the scene changes.
        last.tileLine->DestroyAfter(LEVEL_TRANSITION_DELAY);
    }
    co_await Seconds(LEVEL_TRANSITION_DELAY);
    Data::Save(TUTORIAL, 0);
    Data::GameManager->Goto(GAME_SCENE);
}

void Zelmor_Tutorial::OnSkip()
{
    Data::GameManager->Goto(GAME_SCENE);
    Data::Save(TUTORIAL, 0);
}
} // namespace Zelmor::Glinterra
