#pragma once
// RecordingPanel: a hand drawn at the finger over the game, for screen recordings. It shows and
// hides with the side panels its flags name. A normal run leaves it off; a run started for a
// recording (the window's --recording-overlay) turns it on in every scene as the scene loads.

#include <string>

#include "ui/panel.h"

class RecordingPanel : public Panel {
    RM_COMPONENT(RecordingPanel)
public:
    /// Where the hand sits from the pointer, in pixels: the fingertip of the picture on the point.
    static constexpr float kHandOffsetX = 40, kHandOffsetY = -60;

    /// Off unless the run was started for a recording (set before the scene's first frame);
    /// read once, by Initialize.
    bool recordingMode = false;

    // Editor-set.
    std::string handImage;       // the hand at rest
    std::string tapHandImage;    // the hand while pressing
    rm::Ref<rm::GameObject> imageObject;  // the hand; carries an image
    bool showHandAlways = false;  // false: the hand shows only while the pointer is held
    int recordingPanelShownPanels = 0;  // Panel::SidePanels flags

    void Initialize() override;
    void Show() override;
    void Hide() override;
    void Update() override;

private:
    void Subscribe();
    void PlaceHand();
    void ShowPicture(const std::string& sprite);
};
