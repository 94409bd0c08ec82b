// The graph module's frontend on the toolkit's 16-colour screen.
#pragma once

#include <cstdint>
#include <optional>

#include "graph/frontend.h"
#include "graph/screens/graph_module.h"
#include "ui/saved_area.h"

namespace graph {

class ScreenFrontend : public Frontend {
  public:
    // The calculator is put back under the keypad after a graph.
    explicit ScreenFrontend(const CalculatorScreen& calculator) : calculator_(calculator) {}

    bool open_box(const Box& box) override;
    void write_line(const Box& box, int line, std::string_view text, int colour) override;
    void close_box() override;
    bool wait_for_key() override;
    int32_t read_number(int x, int y) override;
    int read_yes_no(int x, int y) override;
    std::optional<long double> read_real(int x, int y) override;
    std::optional<std::string> read_equation(int x, int y) override;
    bool message(std::string_view text) override;
    bool info_box(const std::vector<std::string>& lines) override;
    void busy_open(std::string_view text) override;
    void busy_close() override;
    void set_pointer(Pointer pointer) override;
    bool display(const GraphState& state, const Settings& s, const World& w) override;
    void print_graph(const GraphState& state, const Settings& s, const World& w) override;
    bool cancelled() override;
    void pause() override;

  private:
    const CalculatorScreen& calculator_;
    std::optional<ui::SavedArea> box_area_;
    std::optional<ui::SavedArea> busy_area_;
};

}  // namespace graph
