// The page around the game: the loading bar while sixman.wasm arrives, "Tap to start" (which
// unlocks sound, asks for the motion sensors where the browser wants that asked, and goes
// full screen on phones), the steering pads or a keys hint where there is no tilt sensor,
// the phone's back key, and the covers for a browser that cannot run the game and for its
// end. The game itself reads and writes Module.platform (see the web backend).
'use strict';

(function () {
  var $ = function (id) { return document.getElementById(id); };
  var show = function (id, on) { $(id).classList.toggle('hidden', !on); };
  var coarse = window.matchMedia && window.matchMedia('(pointer: coarse)').matches;
  var tapped = false;    // "Tap to start" was tapped
  var tilt = 'waiting';
  var ended = false;

  function fail(reason) {
    $('failure-text').textContent = String(reason || '');
    show('loading', false);
    show('start', false);
    show('failure', true);
  }

  if (typeof WebAssembly !== 'object') {
    fail('It has no WebAssembly.');
    return;
  }

  // What the page's address asks for: ?showcase, ?viewer (every clip), ?viewer=NAME,
  // ?lineup=PLAY (the match scene lined up for a play), ?gallery or ?gallery=match (the
  // screens' widgets), ?seed=N; without any, the game. The game checks the names.
  function argumentsFromAddress() {
    var args = [];
    var q = new URLSearchParams(window.location.search);
    if (q.has('showcase')) args.push('--showcase');
    if (q.has('viewer')) {
      args.push('--viewer');
      if (q.get('viewer')) args.push(q.get('viewer'));
    }
    if (q.get('lineup')) args.push('--lineup', q.get('lineup'));
    if (q.has('gallery')) {
      args.push('--gallery');
      if (q.get('gallery')) args.push(q.get('gallery'));
    }
    if (/^\d{1,18}$/.test(q.get('seed') || '')) args.push('--seed', q.get('seed'));
    return args;
  }

  function setProgress(fraction) {
    var fill = $('loading-fill');
    if (fraction === null) {
      fill.classList.add('unknown');
      return;
    }
    fill.classList.remove('unknown');
    fill.style.width = Math.round(Math.max(0, Math.min(1, fraction)) * 100) + '%';
  }

  // sixman.wasm with its progress shown; the length is only known when the server sends it
  // uncompressed.
  function fetchWasm(url) {
    return fetch(url).then(function (response) {
      if (!response.ok) throw new Error(url + ': ' + response.status);
      var total = +response.headers.get('Content-Length') || 0;
      if (response.headers.get('Content-Encoding')) total = 0;
      if (!response.body || !total) {
        setProgress(null);
        return response.arrayBuffer();
      }
      var reader = response.body.getReader();
      var chunks = [], got = 0;
      var pump = function () {
        return reader.read().then(function (r) {
          if (r.done) {
            var bytes = new Uint8Array(got), at = 0;
            chunks.forEach(function (c) { bytes.set(c, at); at += c.length; });
            return bytes.buffer;
          }
          chunks.push(r.value);
          got += r.value.length;
          setProgress(got / total);
          $('loading-text').textContent =
            'Loading… ' + Math.round(got / 1024) + ' of ' + Math.round(total / 1024) + ' KiB';
          return pump();
        });
      };
      return pump();
    });
  }

  function updateSteering() {
    var missing = tapped && tilt === 'missing' && !ended;
    show('steer', missing && coarse);
    show('keys-hint', missing && !coarse);
  }

  function startTapped() {
    if (tapped) return;
    tapped = true;
    var platform = Module.platform || (Module.platform = {});
    if (platform.unlockAudio) platform.unlockAudio();
    // iOS asks the player before it hands out motion; it must be asked inside the tap.
    var Motion = window.DeviceMotionEvent;
    if (Motion && typeof Motion.requestPermission === 'function') {
      Motion.requestPermission()
        .then(function (answer) { platform.motionPermission = answer === 'granted' ? 1 : -1; })
        .catch(function () { platform.motionPermission = -1; });
    } else {
      platform.motionPermission = 1;
    }
    if (coarse) {
      var root = document.documentElement;
      var full = root.requestFullscreen ? root.requestFullscreen({navigationUI: 'hide'}) : null;
      if (full && full.then) {
        full.then(function () {
          if (screen.orientation && screen.orientation.lock) return screen.orientation.lock('landscape');
        }).catch(function () {});
      }
    }
    // The back key goes to the game (it stands for the phone's back key) rather than away.
    history.pushState({sixman: true}, '');
    show('start', false);
    $('canvas').focus();
    updateSteering();
  }

  window.addEventListener('popstate', function () {
    if (ended || !Module.platform) return;
    Module.platform.backPresses = (Module.platform.backPresses | 0) + 1;
    history.pushState({sixman: true}, '');
  });

  // The steering pads drive the "Horizontal" axis while held.
  Array.prototype.forEach.call(document.querySelectorAll('#steer button'), function (button) {
    var value = +button.getAttribute('data-steer');
    var set = function (held) {
      button.classList.toggle('held', held);
      if (Module.platform) Module.platform.steer = held ? value : 0;
    };
    button.addEventListener('pointerdown', function (e) {
      e.preventDefault();
      button.setPointerCapture(e.pointerId);
      set(true);
    });
    ['pointerup', 'pointercancel', 'lostpointercapture'].forEach(function (type) {
      button.addEventListener(type, function () { set(false); });
    });
  });

  $('start-button').addEventListener('click', startTapped);
  // A phone may take the graphics away (memory pressure, a driver reset): say so, as the
  // game cannot draw again without loading anew.
  $('canvas').addEventListener('webglcontextlost', function () {
    fail('The graphics were taken away; load the page again to go on.');
  });
  $('again-button').addEventListener('click', function () { window.location.reload(); });

  window.Module = {
    arguments: argumentsFromAddress(),
    platform: {steer: 0, backPresses: 0, motionPermission: 0},
    instantiateWasm: function (imports, receive) {
      fetchWasm('sixman.wasm')
        .then(function (bytes) { return WebAssembly.instantiate(bytes, imports); })
        .then(function (result) { receive(result.instance, result.module); })
        .catch(function (e) { fail('Its download stopped: ' + e.message); });
      return {};
    },
    onStarted: function () {
      setProgress(1);
      show('loading', false);
      show('start', true);
    },
    onTilt: function (state) {
      tilt = state;
      updateSteering();
    },
    onFailure: fail,
    onAbort: function (what) { fail('It stopped: ' + what); },
    onEnded: function () {
      ended = true;
      updateSteering();
      show('ended', true);
    },
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
  };

  var script = document.createElement('script');
  script.src = 'sixman.js';
  script.async = true;
  script.onerror = function () { fail('sixman.js could not be loaded.'); };
  document.body.appendChild(script);
})();
