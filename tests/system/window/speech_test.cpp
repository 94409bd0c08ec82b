// Spoken output (QUILLET_SPEECH=1) as it reaches speech-dispatcher, here a test
// server of our own on a private socket.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "calc_screens/calculator_run.h"
#include "graph/graph_run.h"
#include "ssip_server.h"

namespace speech_test {
namespace {

using calc_screens_test::run_calculator;
using Lines = std::vector<std::string>;

// A folder of its own for the socket, short enough for a socket's path.
class SocketFolder {
  public:
    SocketFolder() {
        char name[] = "/tmp/quillet-ssip-XXXXXX";
        path_ = mkdtemp(name);
    }
    ~SocketFolder() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

struct Heard {
    harness::RunResult run;
    Lines messages;
};

Heard run_speaking(const std::string& script) {
    SocketFolder folder;
    SsipServer server(folder.path());
    harness::Options options;
    options.env = {{"QUILLET_SPEECH", "1"}, {"SPEECHD_ADDRESS", server.address()}};
    harness::RunResult run = run_calculator(script, options);
    return {std::move(run), server.messages()};
}

Lines spoken(const Lines& messages) {
    Lines texts;
    for (const std::string& message : messages)
        if (message.starts_with("SPEAK ")) texts.push_back(message.substr(6));
    return texts;
}

// The messages after the first that is SPEAK text.
Lines from(const Lines& messages, const std::string& text) {
    for (std::size_t i = 0; i < messages.size(); ++i)
        if (messages[i] == "SPEAK " + text)
            return Lines(messages.begin() + long(i), messages.end());
    return {};
}

TEST(SpeechTest, KeysAndTheDisplayAfterEachInWords) {
    // 1.5 EXP 25, ± by its button, then Alt+Q (square root) and the result.
    const Heard heard = run_speaking(
        "text 1.5\nkey Alt+E\ntext 25\nkey Enter\nclick 85 365\n"
        "text 4\nkey Alt+Q\n");
    EXPECT_EQ(heard.run.exit_code, 0) << heard.run.err;
    const Lines& m = heard.messages;
    ASSERT_GE(m.size(), 2u);
    EXPECT_EQ(m.front(), "SET SELF CLIENT_NAME user:quillet:main");
    EXPECT_EQ(m.back(), "QUIT");
    EXPECT_EQ(spoken(m),
              (Lines{"0", "1", "1.", "1.5", "EXP", "Enter the mantissa (eg. 3 for x10^3)", "2",
                     "25", "1.5 times ten to the 25", "change sign",
                     "minus 1.5 times ten to the 25", "4", "square root", "2"}))
        << heard.run.err;
    // Each change stops what was still being said before it.
    EXPECT_EQ(from(m, "change sign"),
              (Lines{"SPEAK change sign", "SPEAK minus 1.5 times ten to the 25", "CANCEL SELF",
                     "SPEAK 4", "CANCEL SELF", "SPEAK square root", "SPEAK 2", "QUIT"}));
}

TEST(SpeechTest, AMessageBoxLineByLineWhenItOpens) {
    const Heard heard = run_speaking("key r\nkey 1\nkey Enter\nkey Esc\n");
    const Lines menu = {"FORMULAE", "Choose From The Following :", "1) Enter a Formula",
                        "2) Solve the just entered Formula", "Enter Your Choice By Number :"};
    Lines expected = {"0"};
    expected.insert(expected.end(), menu.begin(), menu.end());
    expected.push_back("This Function Is Currently NOT Available !");
    // The menu is read again when the box has closed over it.
    expected.insert(expected.end(), menu.begin(), menu.end());
    EXPECT_EQ(spoken(heard.messages), expected);
}

TEST(SpeechTest, TheMenuWhenItOpensAndTheChoiceTyped) {
    // 2 typed, then 3 clicked on its button: the key is named, then the display.
    const Heard heard = run_speaking("key m\ntext 2\nclick 325 415\nkey Esc\n");
    // The selector keypad row by row, then what is typed into its display.
    EXPECT_EQ(spoken(heard.messages),
              (Lines{"0", "0", "CA Off", "7 8 9", "4 5 6", "1 2 3", "0 MENU ◄─┘", "2", "3", "23"}));
}

TEST(SpeechTest, TheTitleMenuWhenItOpens) {
    SocketFolder folder;
    SsipServer server(folder.path());
    harness::Options options;
    options.env = {{"QUILLET_SPEECH", "1"}, {"SPEECHD_ADDRESS", server.address()}};
    const auto run = harness::run_program("quillet", "key Enter\nkey Alt+X\n", options);
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(server.spoken(), (Lines{"Quillet Ver 1.00", "Calculator & Others", "Help", "Exit"}));
}

TEST(SpeechTest, TheGraphReadoutOnlyOnRequest) {
    using namespace graph_test;
    const std::string display = choose(1, {"2", "1"}) + set_up(3, 1, 1) + item(1);
    const Heard heard = run_speaking(display + "move 321 241\nmove 330 241\nkey F9\nkey Esc\n" +
                                     item(12) + "key Esc\n");
    const Lines said = spoken(heard.messages);
    EXPECT_EQ(std::count_if(said.begin(), said.end(),
                            [](const std::string& s) { return s.starts_with("X = "); }),
              1);
    // The pointer 9 pixels right of the centre, at scale 1 (a unit is 20 pixels).
    EXPECT_NE(std::find(said.begin(), said.end(), "X = 0.4500, Y = 0.0000"), said.end());
}

TEST(SpeechTest, AnElementPageLineByLine) {
    const Heard heard =
        run_speaking("key t\nkey 2\ntext 8\nkey Enter\nkey Esc\nkey Esc\nkey Esc\n");
    const Lines page = from(heard.messages, "Oxygen");
    ASSERT_GE(page.size(), 24u);
    EXPECT_TRUE(page[1].starts_with("SPEAK Description: ")) << page[1];
    EXPECT_EQ(page[2], "SPEAK Atomic Number: 8");
    EXPECT_EQ(page[11], "SPEAK Electron Configuration: [He]2s^2 2p^4");
}

TEST(SpeechTest, F10StopsAndF9SaysAgain) {
    const Heard heard = run_speaking("text 42\nkey F10\nkey F9\n");
    // F10 drops what is still waiting (the 42, when it had not gone yet) and cancels;
    // F9 cancels and says the display again.
    const Lines& m = heard.messages;
    ASSERT_GE(m.size(), 4u);
    EXPECT_EQ(Lines(m.end() - 4, m.end()),
              (Lines{"CANCEL SELF", "CANCEL SELF", "SPEAK 42", "QUIT"}));
    // Neither key reaches the calculator.
    EXPECT_TRUE(heard.run.trace_starting("beep ").empty());
}

TEST(SpeechTest, AServiceThatStopsAnsweringHoldsNothingUp) {
    SocketFolder folder;
    SsipServer server(folder.path(), true);
    harness::Options options;
    options.env = {{"QUILLET_SPEECH", "1"}, {"SPEECHD_ADDRESS", server.address()}};
    const auto run = run_calculator("text 6*7\nkey Enter\nkey r\nkey Esc\ntext 1\n", options);
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(calc_screens_test::display_texts(run).back(), "1");
    EXPECT_EQ(server.messages(), Lines{"SET SELF CLIENT_NAME user:quillet:main"});
}

TEST(SpeechTest, WithoutTheServiceOneLineAndTheCalculatorWorks) {
    SocketFolder folder;
    harness::Options options;
    options.env = {{"QUILLET_SPEECH", "1"},
                   {"SPEECHD_ADDRESS", "unix_socket:" + (folder.path() / "none.sock").string()}};
    const auto run = run_calculator("text 6*7\nkey Enter\n", options);
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(calc_screens_test::display_texts(run).back(), "42");
    EXPECT_EQ(harness::split_lines(run.err).size(), 1u) << run.err;
    EXPECT_NE(run.err.find("speech-dispatcher is not running"), std::string::npos) << run.err;
}

TEST(SpeechTest, AMalformedSettingStopsTheStart) {
    harness::Options options;
    options.env = {{"QUILLET_SPEECH", "yes"}};
    const auto run = harness::run_program("quillet", "", options);
    EXPECT_EQ(run.exit_code, 125);
    EXPECT_EQ(run.err, "QUILLET_SPEECH: \"yes\" is not 0 or 1\n");
}

}  // namespace
}  // namespace speech_test
