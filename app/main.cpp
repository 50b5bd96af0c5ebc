// glimmora: runs the game headless from the scene "Loading".
#include "app/GameApp.h"
#include "app/ScriptedPlayer.h"
#include "engine/Log.h"

#include <CLI/CLI.hpp>

#include <iostream>

// Every option is parsed and checked before a game is built, then one of two paths runs. Without
// the verb, the game runs by itself and its own result is the exit status. With "play", a scripted
// player is called back from the run, and the exit status is 1 if it got stuck or finished too few
// levels; otherwise it is what the run returned.
int main(int argc, char** argv) {
    CLI::App cli{"Glimmora: restore, restyle, dress and pose dolls. Runs the game headless from the scene \"Loading\"."};
    Glimmora::GameOptions options;
    std::string dataDir;
    std::string assetsDir = GLIMMORA_ASSETS_DIR;
    std::string logLevel = "info";
    int64_t frames = -1;
    double seconds = -1.0;
    cli.add_option("--data-dir", dataDir,
                   "Folder for stored progress, pictures and events (default: $XDG_DATA_HOME/glimmora or "
                   "~/.local/share/glimmora)");
    cli.add_option("--assets-dir", assetsDir, "Folder of the game's data assets")->capture_default_str();
    cli.add_option("--frames", frames, "Stop after this many frames");
    cli.add_option("--seconds", seconds, "Stop after this many seconds of game time");
    // Bound straight to the options field, so it is set during parsing. It matters for a plain run
    // only, because "play" turns the fixed step on regardless.
    cli.add_flag("--fixed-step", options.fixedStep,
                 "Advance exactly 1/60 s per frame, as fast as possible, instead of following the real clock");
    cli.add_option("--log-level", logLevel, "Lowest log level printed: debug, info, warning, error or off")
        ->capture_default_str()
        ->check(CLI::IsMember({"debug", "info", "warning", "error", "off"}));
    cli.add_option("--ads", options.adsMode,
                   "How the simulated player treats rewarded videos: watch, skip or unavailable")
        ->capture_default_str()
        ->check(CLI::IsMember({"watch", "skip", "unavailable"}));
    cli.add_option("--seed", options.randomSeed, "Seed of the game's random numbers (0: from the wall clock)");
    std::string date;
    cli.add_option("--date", date,
                   "Local date and time of day the game starts at, YYYY-MM-DD[THH:MM]; the clock then advances with "
                   "game time (default: the real clock)")
        ->check([](const std::string& text) {
            // A CLI11 check accepts with an empty string and rejects with any other text, which
            // becomes the error message. A malformed date therefore ends the program at the parse
            // step, and the second Parse further down sees only text that passed here.
            if (Engine::DateTime::Parse(text)) return std::string();
            return "not a date of the form YYYY-MM-DD[THH:MM]: " + text;
        });
    int levels = 3;
    CLI::App* play = cli.add_subcommand(
        "play", "The game's main job: the scripted player plays whole levels through the input layer, printing a "
                "line per step, per level and per side scene; progress stays in the data folder, so a second run "
                "continues");
    play->fallthrough();  // the game's own options may follow the verb
    // PositiveNumber turns away 0 and negative counts, so the final comparison with the completed
    // levels cannot succeed without at least one level played.
    play->add_option("--levels", levels, "How many main levels to complete (side scenes on the way do not count)")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    bool screenshots = false;
    play->add_flag("--screenshots", screenshots,
                   "After each step, draw the main camera's view (the 3D scene, without the UI) into "
                   "screenshots/ in the data folder, one PNG named by level and step");
    // The macro returns from main on a parse error and also after printing help, so nothing below
    // runs with unchecked values and no game has been created by then.
    CLI11_PARSE(cli, argc, argv);

    Engine::LogLevel level = Engine::LogLevel::Info;
    // The result is not tested because IsMember has already limited the text to the five level
    // names; the variable also starts at Info, the same as the option's default.
    Engine::Log::ParseLevel(logLevel, level);
    Engine::Log::SetMinimumLevel(level);
    // An empty string means no folder was chosen, and only then is the default looked up.
    options.dataDirectory = dataDir.empty() ? Glimmora::DefaultDataDirectory() : std::filesystem::path(dataDir);
    options.assetsDirectory = assetsDir;
    options.maxFrames = frames;
    options.maxSeconds = seconds;
    // Without a date the field keeps the value GameOptions gave it, which selects the real clock
    // as the option's help says.
    if (!date.empty()) options.startDate = Engine::DateTime::Parse(date);

    if (!play->parsed()) {
        Glimmora::GameApp app(options);
        app.Boot("Loading");
        return app.Run();
    }

    // The scripted player needs no real clock: every frame is 1/60 s of game time.
    options.fixedStep = true;
    // The options must be complete here, since the constructor takes them. The player below works
    // on this app's runtime, so it is declared after the app and destroyed before it.
    Glimmora::GameApp app(options);
    Glimmora::ScriptedPlayer player(app.Runtime(), levels, std::cout);
    Glimmora::AddGamePlaybooks(player);
    player.screenshots = screenshots;
    // The playbooks and the screenshot switch are in place before this call, and this call comes
    // before the boot, so the player is fully set up when the first scene loads.
    player.BeforeBoot();
    app.Boot("Loading");
    const int saved = app.Run([&] { return player.AfterFrame(); });
    player.AfterQuit();
    const Glimmora::PlayReport& report = player.Report();
    Engine::Log::Debug(report.SpeedText());  // wall times differ from run to run: not in the summary
    std::cout << report.Summary() << std::endl;
    // Tested before the level count, because a stuck player usually has too few levels as well and
    // the specific reason is the more useful message.
    if (report.stuck) {
        std::cerr << "The scripted player got stuck: " << report.reason << std::endl;
        return 1;
    }
    // Catches a run that ended early for another reason, such as a frame limit: with --levels 3
    // and 2 completed, 2 < 3 gives exit status 1.
    if (report.levelsCompleted < levels) {
        std::cerr << "Stopped after " << report.levelsCompleted << " of " << levels << " main levels" << std::endl;
        return 1;
    }
    return saved;  // played, but a run whose progress is lost (said on standard error) is no success
}
