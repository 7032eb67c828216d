#pragma once
// The browser side of the web backend (WebPlatform.js): what emscripten's html5 API does not
// reach. The page shares the object Module.platform with it: the page writes `steer`,
// `backPresses` and `motionPermission` there and reads `tilt`; Module.onTilt(state), when the
// page defines it, hears when the tilt sensor is found or found missing.
extern "C" {

void sixman_web_platform_init();
// The page's steering pads, -1..1 (0 when not shown or not held).
double sixman_web_steer();
// Presses of the phone's back key (the browser's back) since the last call.
int sixman_web_take_back_presses();
// 0: not asked yet, 1: granted (or no permission needed), -1: refused.
int sixman_web_motion_permission();
// The screen orientation angle in degrees (0, 90, 180, 270).
int sixman_web_screen_angle();
// Whether the main pointer is a finger.
int sixman_web_coarse_pointer();
// 0 waiting, 1 present, 2 missing.
void sixman_web_tell_tilt(int state);
// A phone held upright: the page covers the game and asks to turn it (body class "upright").
void sixman_web_tell_upright(int upright);
// The game's life as the page shows it: its first frame is drawn (Module.onStarted), it
// cannot run here (Module.onFailure(reason)), it has ended (Module.onEnded).
void sixman_web_tell_started();
void sixman_web_tell_failure(const char* reason);
void sixman_web_tell_ended();

// Sound: the page's audio context pulls 44100 Hz stereo from sixman_web_audio_pull once a
// user gesture (a touch's end, a click, a key) has unlocked it; a hidden page is silent.
void sixman_web_audio_open(int sampleRate);
void sixman_web_audio_close();
// 0 no context yet, 1 suspended, 2 running.
int sixman_web_audio_state();

// Saved files: IndexedDB mounted at `folder`, loaded into memory at start and stored back
// after each write.
void sixman_web_storage_mount(const char* folder);
// 0 loading, 1 ready and kept by the browser, 2 ready but nothing will be kept.
int sixman_web_storage_state();
void sixman_web_storage_sync();
// Completed stores since the page loaded (tests wait on it).
int sixman_web_storage_syncs();

}
