// Lets Tavrelix play a few games of the practice game on the simulated desktop, faster than
// real time: the game in a browser window at 125 % among other windows, found, its zoom reset,
// located, read and played by the auto-play worker with "always play again" on. Prints each
// game's result and the statistics, and saves a picture of the last frame.
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>

#include "engine/CTavrelBoard.h"
#include "platform/sim/SimBrowser.h"
#include "platform/sim/SimSystem.h"
#include "tools/PngFile.h"

int main(int argc, char** argv) {
    const std::size_t games = argc > 1 ? static_cast<std::size_t>(std::atoi(argv[1])) : 5;
    const std::string picture = argc > 2 ? argv[2] : "last-frame.png";

    SimSystem sim;
    sim.desktop.Add(std::make_unique<SimWindow>("Editor", "notes.txt - Editor",
                                                ScreenRect{300, 200, 1200, 900}, 0xF0F0F0));
    SimBrowser& browser = SimBrowser::Open(sim.desktop, {40, 30, 40 + 868, 30 + 700}, 2026, 125);
    sim.desktop.SetForeground(browser.Handle());

    std::mutex mutex;
    std::condition_variable finished;
    std::size_t reported = 0;
    bool done = false;
    // The simulated time passes on the worker's thread, as it sleeps between moves.
    sim.clock.SetListener([&](std::uint32_t milliseconds) {
        sim.desktop.TimePassed(milliseconds);
        const practice::PracticeGame& game = browser.Game();
        std::lock_guard lock(mutex);
        while (reported < game.Results().size() && reported < games) {
            std::printf("game %zu: %d tokens (%.1f s of play)\n", reported + 1,
                        game.Results()[reported], sim.clock.TickCount() / 1000.0);
            ++reported;
        }
        if (reported >= games && game.CurrentScreen() == practice::Screen::Board) {
            done = true;
            finished.notify_all();
        }
    });

    CTavrelBoard board(sim.platform);
    board.autoPlay = 1;
    board.alwaysPlayAgain = 1;
    board.movePeriod = 500;
    board.StartWorker();
    {
        std::unique_lock lock(mutex);
        finished.wait(lock, [&] { return done; });
    }
    board.StopWorker(true);

    std::printf("\nGames: %d  Tokens: %d  Best: %d  (the game's own record: %zu results)\n",
                board.gamesPlayed, board.tokensTotal, board.bestScore,
                browser.Game().Results().size());
    PixelBuffer screen;
    const ScreenRect whole{0, 0, sim.screen.ScreenWidth(), sim.screen.ScreenHeight()};
    if (sim.screen.Capture(whole, screen) && WritePng(picture, screen)) {
        std::printf("The last frame of the simulated desktop is in %s\n", picture.c_str());
    }
    return 0;
}
