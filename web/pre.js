// Runs before the game starts: the saves folder over the browser's storage, one playing
// tab at a time, the sound's unlock, the game's command line, and what the page's own
// script may read. The page's notices are drawn by shell.html (window.whirlwoodPage).
(function () {
  var kDataDir = '/whirlwood';
  // The last copy of the saves folder taken as the page goes away, in storage that is
  // written at once (see the journal below).
  var kJournal = 'whirlwood-saves-journal';
  var kLock = 'whirlwood-player';
  var kRetryMs = 5000;      // a failed copy into storage is tried again this often
  var kAnswerMs = 15000;    // a copy that has not answered by then has failed
  var page = window.whirlwoodPage || {note: function () {}, otherTab: function () {}};

  // The game's command line: its content and data folders, and a seed when the address
  // asks for one (?seed=123, digits only: nothing else from the address reaches it).
  var args = ['--content', '/content', '--data-dir', kDataDir];
  var seed = /[?&]seed=([0-9]{1,19})(?:&|$)/.exec(location.search);
  if (seed) args.push('--seed', seed[1]);
  // The player's languages, most wanted first; the game takes the first it speaks (unless
  // its settings hold a choice). Only tag characters pass.
  var nav = typeof navigator !== 'undefined' ? navigator : {};
  var languages = (nav.languages && nav.languages.length ? nav.languages : [nav.language || ''])
      .filter(function (tag) { return typeof tag === 'string' && /^[A-Za-z0-9-]{1,35}$/.test(tag); });
  if (languages.length) args.push('--system-language', languages.slice(0, 8).join(','));
  Module.arguments = args;

  // 'idb' once the stored saves are read back; 'memory' when the browser gives the page
  // no storage (progress lives as long as the page).
  var storage = 'none';
  var stopped = false;       // another tab took over: this one writes nothing more

  // --- what the game hears of the storage (engine::SaveStatus) -----------------------
  var failure = '';          // the reason of the last failed copy, '' while copies work
  function report(ok, reason) {
    if (ok ? !failure : failure === reason) return;
    failure = ok ? '' : reason;
    if (Module.calledRun && Module._whirlwood_save_status) {
      ccall('whirlwood_save_status', null, ['number', 'string'], [ok ? 1 : 0, reason || '']);
    } else {
      Module.whirlwoodStatusWaiting = true;
    }
    if (!ok) console.error('whirlwood: cannot store the saves in the browser: ' + reason);
  }
  Module.postRun = Module.postRun || [];
  Module.postRun.push(function () {
    if (Module.whirlwoodStatusWaiting && failure) ccall('whirlwood_save_status', null, ['number', 'string'], [0, failure]);
  });

  function describe(err) {
    if (!err) return 'the browser\'s storage refused the saves';
    var name = err.name || '';
    if (name === 'QuotaExceededError') return 'the browser\'s storage for this page is full';
    if (name === 'InvalidStateError') return 'the page\'s stored data was cleared';
    if (name === 'SecurityError') return 'the browser refuses this page storage';
    return String(err.message || err);
  }

  // NOTE: the stock IDBFS steps below lose their errors (a failed transaction answers
  // with nothing, a full store or a cleared database never answers), which left the
  // saves copy waiting forever with no word. These answer every time, exactly once.
  function answerOnce(callback) {
    var answered = false;
    return function (err, value) {
      if (answered) return;
      answered = true;
      callback(err || null, value);
    };
  }
  function watch(transaction, answer, what) {
    transaction.onerror = function (e) {
      e.preventDefault();
      answer(transaction.error || (e.target && e.target.error) || new Error(what + ' failed'));
    };
    transaction.onabort = function () { answer(transaction.error || new Error(what + ' was cancelled')); };
  }
  function patchIdbfs() {
    IDBFS.getRemoteSet = function (mount, callback) {
      var answer = answerOnce(callback), entries = {};
      IDBFS.getDB(mount.mountpoint, function (err, db) {
        if (err || !db) return answer(err || new Error('no storage'));
        try {
          var transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readonly');
          watch(transaction, answer, 'reading the stored saves');
          transaction.objectStore(IDBFS.DB_STORE_NAME).index('timestamp').openKeyCursor().onsuccess = function (e) {
            var cursor = e.target.result;
            if (!cursor) return answer(null, {type: 'remote', db: db, entries: entries});
            entries[cursor.primaryKey] = {timestamp: cursor.key};
            cursor.continue();
          };
        } catch (e) {
          answer(e);
        }
      });
    };
    IDBFS.reconcile = function (src, dst, callback) {
      var answer = answerOnce(callback), create = [], remove = [];
      Object.keys(src.entries).forEach(function (key) {
        var e = src.entries[key], e2 = dst.entries[key];
        if (!e2 || e.timestamp.getTime() != e2.timestamp.getTime()) create.push(key);
      });
      Object.keys(dst.entries).forEach(function (key) { if (!src.entries[key]) remove.push(key); });
      if (!create.length && !remove.length) return answer(null);
      try {
        var transaction = (src.type === 'remote' ? src.db : dst.db).transaction([IDBFS.DB_STORE_NAME], 'readwrite');
        var store = transaction.objectStore(IDBFS.DB_STORE_NAME);
        watch(transaction, answer, 'storing the saves');
        transaction.oncomplete = function () { answer(null); };
        var failed = function (err) {
          if (!err) return;
          answer(err);
          try { transaction.abort(); } catch (e) { /* already over */ }
        };
        // Folders before the files in them; files before their folders go.
        create.sort().forEach(function (path) {
          if (dst.type === 'local') {
            IDBFS.loadRemoteEntry(store, path, function (err, entry) {
              if (err) return failed(err);
              IDBFS.storeLocalEntry(path, entry, failed);
            });
          } else {
            IDBFS.loadLocalEntry(path, function (err, entry) {
              if (err) return failed(err);
              IDBFS.storeRemoteEntry(store, path, entry, failed);
            });
          }
        });
        remove.sort().reverse().forEach(function (path) {
          if (dst.type === 'local') IDBFS.removeLocalEntry(path, failed);
          else IDBFS.removeRemoteEntry(store, path, failed);
        });
      } catch (e) {
        answer(e);
      }
    };
  }

  // A copy between the folder and IndexedDB that always answers, in time.
  function sync(populate, callback) {
    var answer = answerOnce(callback);
    var timer = setTimeout(function () { answer(new Error('the browser\'s storage did not answer')); }, kAnswerMs);
    var done = function (err) {
      clearTimeout(timer);
      // A broken connection (the site's data cleared) is opened afresh next time.
      if (err && IDBFS.dbs[kDataDir]) {
        try { IDBFS.dbs[kDataDir].close(); } catch (e) { /* already closed */ }
        delete IDBFS.dbs[kDataDir];
      }
      answer(err);
    };
    try {
      FS.syncfs(populate, done);
    } catch (e) {
      done(e);
    }
  }

  // --- the journal: the folder as the page left it ------------------------------------
  // A copy into IndexedDB takes several turns of the event loop, and a page being
  // reloaded or left gets none after its last events: the saves of its last tick (the
  // leave time among them) never landed. localStorage writes at once, so the folder goes
  // there too as the page hides, whole in one item; the next start lays it over the
  // stored copy when it is the newer, and drops it once a copy into IndexedDB has landed.
  var journalAt = 0;
  function readFolder() {
    var files = {};
    (function walk(dir) {
      FS.readdir(dir).forEach(function (name) {
        if (name === '.' || name === '..') return;
        var path = dir + '/' + name, st = FS.stat(path);
        if (FS.isDir(st.mode)) return walk(path);
        files[path] = {t: st.mtime.getTime(), d: toBase64(FS.readFile(path))};
      });
    })(kDataDir);
    return files;
  }
  function toBase64(bytes) {
    var text = '';
    for (var i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(text);
  }
  function fromBase64(text) {
    var raw = atob(text), bytes = new Uint8Array(raw.length);
    for (var i = 0; i < raw.length; ++i) bytes[i] = raw.charCodeAt(i);
    return bytes;
  }
  function writeJournal() {
    if (storage !== 'idb' || stopped || !Module.calledRun) return;
    try {
      var at = Date.now();
      localStorage.setItem(kJournal, JSON.stringify({at: at, files: readFolder()}));
      journalAt = at;
    } catch (e) {
      // No room or no localStorage: the copy into IndexedDB is all there is.
    }
  }
  function dropJournal(before) {
    try {
      if (!journalAt || journalAt > before) return;
      localStorage.removeItem(kJournal);
      journalAt = 0;
    } catch (e) { /* nothing to drop */ }
  }
  // True when the journal was newer than the stored copy and is now the folder.
  function applyJournal() {
    var journal;
    try {
      journal = JSON.parse(localStorage.getItem(kJournal) || 'null');
    } catch (e) {
      console.warn('whirlwood: the saves journal in localStorage cannot be read; the stored copy is used');
      return false;
    }
    if (!journal || typeof journal.files !== 'object') return false;
    journalAt = journal.at;
    var here = readFolder(), newest = 0;
    Object.keys(here).forEach(function (path) { newest = Math.max(newest, here[path].t); });
    if (!(journal.at > newest)) return false;
    Object.keys(here).forEach(function (path) { if (!journal.files[path]) FS.unlink(path); });
    Object.keys(journal.files).forEach(function (path) {
      if (path.indexOf(kDataDir + '/') !== 0 || path.indexOf('/../') >= 0) return;
      var file = journal.files[path];
      FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
      FS.writeFile(path, fromBase64(file.d));
      FS.utime(path, file.t, file.t);
    });
    console.info('whirlwood: the saves the page had when it was last left are back');
    return true;
  }

  // --- copies into storage ------------------------------------------------------------
  // IDBFS writes every changed file in one transaction, and the game renames each save
  // into place before it asks, so a stored file is always one whole version. Asks made
  // while a copy runs are folded into one more copy after it; a failed copy is tried
  // again until one lands.
  var busy = false, again = false, retry = 0;
  Module.whirlwoodPersist = function () {
    if (storage !== 'idb') return;
    if (busy) { again = true; return; }
    busy = true;
    clearTimeout(retry);
    retry = 0;
    var started = Date.now();
    sync(false, function (err) {
      busy = false;
      if (err) {
        report(false, describe(err));
        if (!again) retry = setTimeout(Module.whirlwoodPersist, kRetryMs);
      } else {
        report(true);
        dropJournal(started);
      }
      if (again) { again = false; Module.whirlwoodPersist(); }
    });
  };
  Module.whirlwoodPersistIdle = function () { return storage !== 'idb' || (!busy && !again && !retry); };

  function indexedDBThere() {
    try {
      return !!window.indexedDB;
    } catch (e) {
      return false;  // refused outright (a browser setting, some private modes)
    }
  }
  function memoryOnly(reason) {
    storage = 'memory';
    console.warn('whirlwood: ' + reason + '; playing with saves kept in memory only');
    page.note('Your progress will not be kept: this browser gives the page no storage (' + reason + ').');
    report(false, reason + '; progress will not be kept');
  }

  function startStorage(ready) {
    FS.mkdir(kDataDir);
    if (!indexedDBThere()) {
      memoryOnly('IndexedDB is missing or refused');
      return ready();
    }
    patchIdbfs();
    FS.mount(IDBFS, {}, kDataDir);
    sync(true, function (err) {
      if (err) {
        memoryOnly('the stored saves cannot be read: ' + describe(err));
        return ready();
      }
      storage = 'idb';
      try {
        if (applyJournal()) Module.whirlwoodPersist();
      } catch (e) {
        console.warn('whirlwood: the saves journal could not be laid back: ' + e);
      }
      ready();
    });
  }

  // --- one playing tab ----------------------------------------------------------------
  // Each tab holds its whole copy of the saves, so two playing at once overwrite each
  // other. The tab holding the lock plays; another shows the notice with its button,
  // which asks the playing tab (over the channel) to end its game, store its saves and
  // let go, and starts once the lock is its own: with the saves read after the others'
  // last copy landed.
  var channel = null, letGo = null;
  try { channel = new BroadcastChannel('whirlwood'); } catch (e) { channel = null; }
  function playHere(start) {
    if (channel) channel.postMessage('play-here');
    page.otherTab('waiting');
    navigator.locks.request(kLock, function () { return holdTab(start); });
  }
  function holdTab(start) {
    page.otherTab('');
    return new Promise(function (release) {
      letGo = release;
      start();
    });
  }
  function takeTab(start) {
    if (!navigator.locks || !navigator.locks.request) return start();
    var asked = false;
    try { asked = sessionStorage.getItem('whirlwood-play-here') === '1'; sessionStorage.removeItem('whirlwood-play-here'); } catch (e) { /* none */ }
    navigator.locks.request(kLock, {ifAvailable: true}, function (lock) {
      if (lock) return holdTab(start);
      if (asked) playHere(start);
      else page.otherTab('open', function () { playHere(start); });
      return null;
    });
  }
  function leaveForTheOtherTab() {
    if (!letGo || stopped) return;
    stopped = true;
    if (Module.calledRun && Module._whirlwood_page_closing) Module._whirlwood_page_closing();
    page.otherTab('moved', function () {
      // The game here has ended: a fresh page takes the tab back.
      try { sessionStorage.setItem('whirlwood-play-here', '1'); } catch (e) { /* asks again */ }
      location.reload();
    });
    var waited = 0;
    (function release() {
      if (!Module.whirlwoodPersistIdle() && waited < kAnswerMs) {
        waited += 50;
        return setTimeout(release, 50);
      }
      var r = letGo;
      letGo = null;
      r();
    })();
  }
  if (channel) channel.onmessage = function (e) { if (e.data === 'play-here') leaveForTheOtherTab(); };

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    // The game reads its saves at start-up: it starts once this tab plays and the stored
    // copy is back.
    addRunDependency('whirlwood-saves');
    takeTab(function () {
      startStorage(function () {
        if (!stopped) removeRunDependency('whirlwood-saves');
      });
    });
  });

  // --- leaving ------------------------------------------------------------------------
  // Hidden first (the game's own pause tick has run by now: SDL's listener came before
  // this one) and then, when the page goes, the app quitting: the game's last tick, the
  // journal, and a copy that may not land in time.
  Module.postRun.push(function () {
    document.addEventListener('visibilitychange', function () {
      if (document.visibilityState !== 'hidden' || stopped) return;
      writeJournal();
      Module.whirlwoodPersist();
    });
  });
  window.addEventListener('pagehide', function () {
    if (!Module.calledRun || stopped) return;
    if (Module._whirlwood_page_closing) Module._whirlwood_page_closing();
    writeJournal();
    Module.whirlwoodPersist();
  });

  // A page brought back from the browser's back-forward cache has had its last tick;
  // it starts afresh from the stored saves.
  window.addEventListener('pageshow', function (e) { if (e.persisted) location.reload(); });

  // --- sound --------------------------------------------------------------------------
  // Browsers start sound only inside a gesture, and not every event counts (a touchstart
  // does not in Chrome, its touchend does): every gesture tries until the sound runs.
  var gestures = ['pointerup', 'touchend', 'click', 'keydown'];
  function unlockSound() {
    var context = Module.SDL2 && Module.SDL2.audioContext;
    if (!context) return;
    if (context.state === 'running') {
      gestures.forEach(function (name) { document.removeEventListener(name, unlockSound, true); });
      return;
    }
    if (context.resume) context.resume();
  }
  gestures.forEach(function (name) { document.addEventListener(name, unlockSound, true); });

  // --- the picture ----------------------------------------------------------------------
  // A canvas that changes size loses its picture; a still screen would stay black until
  // something moved. The next frames draw again (twice more: the new size settles a frame
  // or two after the event).
  function redraw() {
    if (!Module.calledRun || !Module._whirlwood_redraw) return;
    Module._whirlwood_redraw();
    requestAnimationFrame(function () {
      Module._whirlwood_redraw();
      requestAnimationFrame(function () { Module._whirlwood_redraw(); });
    });
  }
  window.addEventListener('resize', redraw);
  document.addEventListener('fullscreenchange', redraw);
  document.addEventListener('webkitfullscreenchange', redraw);

  // --- a run's file dropped on the page -------------------------------------------
  // A .wwrun dropped on the page is watched, on a private copy of its data.
  var drops = 0;
  window.addEventListener('dragover', function (e) { e.preventDefault(); });
  window.addEventListener('drop', function (e) {
    e.preventDefault();
    var file = e.dataTransfer && e.dataTransfer.files && e.dataTransfer.files[0];
    if (!file || !/\.wwrun$/i.test(file.name) || !running()) return;
    file.arrayBuffer().then(function (buffer) {
      var path = '/tmp/dropped-' + (++drops) + '.wwrun';
      FS.writeFile(path, new Uint8Array(buffer));
      ccall('whirlwood_watch_file', null, ['string'], [path]);
    });
  });

  // --- what the page's own script may read ------------------------------------------
  function running() { return !!Module.calledRun; }
  // The current tick's trace line as JSON text ("null" until the game runs).
  window.whirlwoodTrace = function () {
    return running() ? UTF8ToString(Module._whirlwood_trace()) : 'null';
  };
  // The buttons a player can press now: [{name, x, y, width, height}] in canvas units.
  window.whirlwoodButtons = function () { return running() ? UTF8ToString(Module._whirlwood_buttons()) : '[]'; };
  window.whirlwoodFirstFrameMs = function () { return running() ? Module._whirlwood_first_frame_ms() : -1; };
  window.whirlwoodTickCostMs = function () { return running() ? Module._whirlwood_tick_cost_ms() : 0; };
  // Measuring only (web/measure.py): runs ticks at once, see whirlwood_bench_ticks.
  window.whirlwoodBenchTicks = function (presses, ticks) {
    return running() ? ccall('whirlwood_bench_ticks', 'number', ['string', 'number'], [presses, ticks]) : -1;
  };
  window.whirlwoodSavesStored = function () { return running() && Module.whirlwoodPersistIdle(); };
  // Where the saves live ('idb', 'memory'), and the last copy's failure ('' when none).
  window.whirlwoodStorage = function () { return {kind: storage, failure: failure, stopped: stopped}; };
})();
