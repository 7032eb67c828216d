// The browser side of the web backend; see WebPlatform.h.
mergeInto(LibraryManager.library, {
  sixman_web_platform_init: function() {
    var p = Module['platform'] = Module['platform'] || {};
    if (typeof p['steer'] !== 'number') p['steer'] = 0;
    if (typeof p['backPresses'] !== 'number') p['backPresses'] = 0;
    if (typeof p['motionPermission'] !== 'number') p['motionPermission'] = 0;
    p['tilt'] = 'waiting';
  },

  sixman_web_steer: function() {
    var v = +Module['platform']['steer'];
    return isFinite(v) ? Math.max(-1, Math.min(1, v)) : 0;
  },

  sixman_web_take_back_presses: function() {
    var p = Module['platform'];
    var n = p['backPresses'] | 0;
    p['backPresses'] = 0;
    return n;
  },

  sixman_web_motion_permission: function() {
    return Module['platform']['motionPermission'] | 0;
  },

  sixman_web_screen_angle: function() {
    var o = screen.orientation;
    if (o && typeof o.angle === 'number') return o.angle;
    return typeof window.orientation === 'number' ? ((window.orientation % 360) + 360) % 360 : 0;
  },

  sixman_web_coarse_pointer: function() {
    return window.matchMedia && window.matchMedia('(pointer: coarse)').matches ? 1 : 0;
  },

  sixman_web_tell_tilt: function(state) {
    var name = ['waiting', 'present', 'missing'][state] || 'waiting';
    Module['platform']['tilt'] = name;
    if (typeof Module['onTilt'] === 'function') Module['onTilt'](name);
  },

  sixman_web_tell_upright: function(upright) {
    Module['platform']['upright'] = !!upright;
    document.body.classList.toggle('upright', !!upright);
  },

  sixman_web_tell_started: function() {
    if (typeof Module['onStarted'] === 'function') Module['onStarted']();
  },

  sixman_web_tell_failure: function(reason) {
    var text = UTF8ToString(reason);
    console.error('sixman: ' + text);
    if (typeof Module['onFailure'] === 'function') Module['onFailure'](text);
  },

  sixman_web_tell_ended: function() {
    if (typeof Module['onEnded'] === 'function') Module['onEnded']();
  },

  // --- sound ---
  $webAudio: {context: null, node: null, rate: 44100, carry: 0, open: false,
              hidden: false, pulled: 0, history: [0, 0, 0, 0]},

  // The mixer runs at its own rate; a context at another one gets it stretched. The samples
  // are read as [the last two frames of the previous pull, this pull], so every pulled frame
  // is played once and the mixer's cursor keeps in step with the context. `s` carries the
  // fraction and the two frames from one block to the next.
  $webAudioPullCount: function(s, frames, step) {
    return Math.floor(s.carry + frames * step);
  },
  $webAudioStretch: function(s, samples, first, count, step, left, right) {
    var h = s.history;
    var at = function(k, c) { return k < 2 ? h[k * 2 + c] : samples[first + (k - 2) * 2 + c]; };
    var frames = left.length;
    for (var i = 0; i < frames; ++i) {
      var pos = s.carry + i * step, k = Math.floor(pos), f = pos - k;
      left[i] = at(k, 0) + (at(k + 1, 0) - at(k, 0)) * f;
      right[i] = at(k, 1) + (at(k + 1, 1) - at(k, 1)) * f;
    }
    for (var c = 0; c < 4; ++c) h[c] = at(count + (c >> 1), c & 1);
    s.carry = s.carry + frames * step - count;
  },

  sixman_web_audio_open__deps: ['$webAudio', '$webAudioPullCount', '$webAudioStretch'],
  sixman_web_audio_open: function(sampleRate) {
    var a = webAudio;
    a.rate = sampleRate;
    a.open = true;
    if (a.listening) return;
    a.listening = true;
    // Browsers let sound start only inside a user gesture: a touch's end (its start is not
    // one), a click or a key.
    var unlock = function() {
      if (!a.open || a.hidden) return;
      if (!a.context) {
        var Context = window.AudioContext || window.webkitAudioContext;
        if (!Context) return;
        try {
          a.context = new Context({sampleRate: a.rate, latencyHint: 'interactive'});
        } catch (e) {
          a.context = new Context();
        }
        a.node = a.context.createScriptProcessor(2048, 0, 2);
        a.node.onaudioprocess = function(ev) {
          var out = ev.outputBuffer;
          var left = out.getChannelData(0), right = out.getChannelData(1);
          var frames = left.length;
          var step = a.rate / a.context.sampleRate;
          var need = webAudioPullCount(a, frames, step);
          var ptr = a.open && need > 0 ? Module['_sixman_web_audio_pull'](need) : 0;
          if (!ptr) {
            left.fill(0);
            right.fill(0);
            return;
          }
          webAudioStretch(a, HEAPF32, ptr >> 2, need, step, left, right);
          a.pulled += need;
        };
        a.node.connect(a.context.destination);
      }
      if (a.context.state !== 'running') a.context.resume();
    };
    // A hidden page is silent: the game stops there, and its sound with it.
    document.addEventListener('visibilitychange', function() {
      a.hidden = document.hidden;
      if (!a.context) return;
      if (a.hidden) a.context.suspend();
      else if (a.open) a.context.resume();
    });
    window.addEventListener('touchend', unlock, true);
    window.addEventListener('click', unlock, true);
    window.addEventListener('keydown', unlock, true);
    Module['platform']['unlockAudio'] = unlock;
  },

  sixman_web_audio_close__deps: ['$webAudio'],
  sixman_web_audio_close: function() {
    webAudio.open = false;
    if (webAudio.context) webAudio.context.suspend();
  },

  sixman_web_audio_state__deps: ['$webAudio'],
  sixman_web_audio_state: function() {
    var c = webAudio.context;
    if (!c) return 0;
    return c.state === 'running' ? 2 : 1;
  },

  // --- saved files ---
  $webStorage: {state: 0, syncing: false, again: false, syncs: 0},

  sixman_web_storage_mount__deps: ['$webStorage', '$FS', '$IDBFS'],
  sixman_web_storage_mount: function(folderPtr) {
    var s = webStorage;
    var folder = UTF8ToString(folderPtr);
    try {
      FS.mkdirTree(folder);
      FS.mount(IDBFS, {}, folder);
    } catch (e) {
      console.warn('sixman: no persistent storage (' + e + '); progress will not be kept');
      s.state = 2;
      return;
    }
    FS.syncfs(true, function(err) {
      if (err) {
        console.warn('sixman: the saved data could not be read from the browser (' + err + ')');
        s.state = 2;
      } else {
        s.state = 1;
      }
    });
  },

  sixman_web_storage_state__deps: ['$webStorage'],
  sixman_web_storage_state: function() {
    return webStorage.state;
  },

  sixman_web_storage_sync__deps: ['$webStorage', '$FS'],
  sixman_web_storage_sync: function() {
    var s = webStorage;
    if (s.state !== 1) return;
    // One store at a time; a request during one is served by another right after it, so
    // the last write always reaches the browser.
    if (s.syncing) {
      s.again = true;
      return;
    }
    s.syncing = true;
    FS.syncfs(false, function(err) {
      s.syncing = false;
      if (err) console.warn('sixman: the saved data could not be stored (' + err + ')');
      else s.syncs++;
      if (s.again) {
        s.again = false;
        _sixman_web_storage_sync();
      }
    });
  },

  sixman_web_storage_syncs__deps: ['$webStorage'],
  sixman_web_storage_syncs: function() {
    return webStorage.syncs;
  },
});
