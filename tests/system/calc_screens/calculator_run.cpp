#include "calculator_run.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace calc_screens_test {

namespace fs = std::filesystem;

namespace {

constexpr int DISPLAY_Y = 84;

// "text X Y FONT SIZE DIR COLOUR "STRING"" with \" and \\ escaped in the string.
bool parse_text_line(const std::string& line, DrawnText& drawn) {
    std::istringstream in(line);
    std::string word;
    in >> word;
    if (word != "text") return false;
    in >> drawn.x >> drawn.y >> drawn.font >> drawn.size >> drawn.direction >> drawn.colour;
    const std::size_t open = line.find('"');
    if (!in || open == std::string::npos) return false;
    drawn.text.clear();
    for (std::size_t i = open + 1; i + 1 < line.size(); ++i) {
        if (line[i] == '\\') ++i;
        drawn.text += line[i];
    }
    return true;
}

// A folder that holds a copy of the program, removed afterwards.
class ProgramFolder {
  public:
    ProgramFolder() {
        static int count = 0;
        dir_ = fs::temp_directory_path() /
               ("calc_screens_" + std::to_string(::getpid()) + "_" + std::to_string(++count));
        fs::create_directories(dir_);
        fs::copy_file(harness::program_path("quillet"), program());
    }
    ~ProgramFolder() { fs::remove_all(dir_); }
    std::string program() const { return (dir_ / "quillet").string(); }
    const fs::path& dir() const { return dir_; }
    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
    }

  private:
    fs::path dir_;
};

harness::Options calculator_options(harness::Options options) {
    options.args.insert(options.args.begin(), "/C");
    return options;
}

}  // namespace

harness::RunResult run_calculator(const std::string& script, harness::Options options) {
    harness::RunResult run =
        harness::run_program("quillet", script + "key Alt+X\n", calculator_options(options));
    EXPECT_EQ(run.exit_code, 0) << run.err;
    return run;
}

harness::RunResult run_calculator_without_mouse(const std::string& script) {
    harness::Options options;
    options.env.emplace_back("QUILLET_MACHINE", "mouse=none");
    // Start-up tells that no mouse driver was found and waits for a key.
    return run_calculator("key space\n" + script, options);
}

harness::RunResult run_calculator_copy(const std::string& script,
                                       const std::string& constants_file) {
    if (constants_file.empty()) return run_calculator_with_files(script, {});
    return run_calculator_with_files(script, {{"Constant.Dbs", constants_file}});
}

harness::RunResult run_calculator_with_files(
    const std::string& script, const std::vector<std::pair<std::string, std::string>>& files,
    const std::function<void(const std::filesystem::path&)>& prepare) {
    const ProgramFolder folder;
    for (const auto& [name, bytes] : files) folder.write(name, bytes);
    if (prepare) prepare(folder.dir());
    harness::RunResult run =
        harness::run_program(folder.program(), script + "key Alt+X\n", calculator_options({}));
    EXPECT_EQ(run.exit_code, 0) << run.err;
    return run;
}

std::vector<DrawnText> drawn_texts(const harness::RunResult& run) {
    std::vector<DrawnText> texts;
    DrawnText drawn;
    for (const std::string& line : run.trace)
        if (parse_text_line(line, drawn)) texts.push_back(drawn);
    return texts;
}

std::vector<std::string> texts_at(const harness::RunResult& run, int x, int y) {
    std::vector<std::string> texts;
    for (const DrawnText& drawn : drawn_texts(run))
        if (drawn.x == x && drawn.y == y) texts.push_back(drawn.text);
    return texts;
}

std::vector<std::string> display_texts(const harness::RunResult& run) {
    std::vector<std::string> texts;
    for (const DrawnText& drawn : drawn_texts(run))
        if (drawn.y == DISPLAY_Y && drawn.font == 2) texts.push_back(drawn.text);
    return texts;
}

bool drew(const harness::RunResult& run, const std::string& text) {
    for (const DrawnText& drawn : drawn_texts(run))
        if (drawn.text == text) return true;
    return false;
}

}  // namespace calc_screens_test
