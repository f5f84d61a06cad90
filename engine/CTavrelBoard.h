#pragma once

#include <optional>
#include <string>

#include "engine/Board.h"
#include "engine/BoardReader.h"
#include "engine/BoardState.h"
#include "engine/DigitReader.h"
#include "engine/Move.h"
#include "engine/MoveChooser.h"
#include "engine/ReadingTemplates.h"
#include "engine/ScreenRecognizer.h"
#include "settings/CConfig.h"

// The board for the tile game: it reads the game's screens with its templates, counts the
// finished games, searches the best square and clicks it.
class CTavrelBoard final : public Board {
  public:
    explicit CTavrelBoard(Platform& platform);
    ~CTavrelBoard() override;

    std::string GetTitleSuffix() const override { return " in Tavrel"; }
    // Back to an empty board with no last pick; reactorActive stays.
    void ResetBoard() override;
    bool ReadBoard(const ScreenRect& gameRect) override;
    bool CheckGameScreen(const CExtBitmap& capture) override;
    bool PlayBestMove(bool refresh) override;
    void ClearMoves() override;
    void ResetTiming() override;
    void SaveMoves() override;
    bool MovesUnchanged() override;
    bool GetGameRect(ScreenRect* rect) override;

    // The square to pick on the last reading, with the search that `lookAhead` asks for; false
    // when there is none.
    bool FindBestMove(int* row, int* col);

    // Loads the tile odds' counts from `config` and writes them back there after every
    // counted game.
    void KeepTileOddsIn(const CConfig& config);

    // Guarded by movesLock.
    BoardState board;
    // The hint: the last search's choice, or nothing.
    MoveList moves;
    MoveList savedMoves;

  private:
    // A screen that only needs time to pass; a result counted stays counted.
    bool WaitThrough(int statusId, int delayMs);
    // The game's end seen, on its own screen or on the score panel.
    bool GameFinished(ScreenKind screenKind);
    int ReadResult(const CExtBitmap& capture, ScreenKind screenKind);
    void CountResult(int result);
    // Clicks the square of the hint with the secondary button and puts the cursor back; false
    // when the user holds the primary button.
    bool ClickMove(const Move& move);

    // The reading's capture, whose memory serves the next one. Guarded by movesLock.
    CExtBitmap capture_;
    ReadingTemplates readingTemplates_;
    ScreenRecognizer screenRecognizer_;
    DigitReader digitReader_;
    BoardReader boardReader_;
    // Chooses the squares and learns the tile odds from the readings. Guarded by movesLock.
    MoveChooser chooser_;
    std::optional<CConfig> oddsConfig_;
    // Looks at the score panel whose result could not be read yet. Guarded by movesLock.
    int uncountedPanelLooks_ = 0;
};
