// The few mouse operations the viewer uses, straight over the driver: present, shown
// and active as the program's mouse object keeps them.
#pragma once

namespace viewer {

class ViewerMouse {
  public:
    // Resets the driver; present when one answers.
    ViewerMouse();

    bool present() const { return present_; }
    void activate();
    void deactivate();
    void show();
    void hide();
    // Press or release count of a button (0 left, 1 right) since the last call; a
    // counted press is where in_area tests.
    int presses(int button);
    int releases(int button);
    bool in_area(int left, int top, int right, int bottom) const;
    void set_ratio(int horizontal, int vertical);
    void set_double_speed(int threshold);

  private:
    bool present_ = false;
    bool active_ = false;
    bool visible_ = false;
    int x_ = 0, y_ = 0;
};

}  // namespace viewer
