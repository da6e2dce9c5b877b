// Injected before the page's own scripts by tests that need a display of a
// given refresh rate without waiting for it: requestAnimationFrame callbacks
// run one display frame after another as fast as the machine allows, each
// with a time stamp exactly 1/HZ later than the one before. The game sees a
// 60, 90 or 120 Hz display, and a two-minute match takes seconds.
// Configure with window.__virtualDisplay = { hz } before this runs
// (page.addInitScript does that first); __virtualDisplay.frames counts the
// display frames shown so far; __virtualDisplay.paused stops time, and so does
// reaching __virtualDisplay.stopAt frames (it sets paused).
(() => {
  const display = Object.assign({ hz: 60, frames: 0, paused: false, stopAt: Infinity }, window.__virtualDisplay || {});
  window.__virtualDisplay = display;
  const interval = 1000 / display.hz;
  let time = null;  // the virtual display's clock, in milliseconds
  let callbacks = new Map();
  let nextId = 1;
  let scheduled = false;
  const channel = new MessageChannel();

  function showFrame() {
    scheduled = false;
    if (display.frames >= display.stopAt) display.paused = true;
    if (display.paused) {
      setTimeout(schedule, 10);
      return;
    }
    if (time === null) time = performance.now();
    time += interval;
    display.frames += 1;
    const due = callbacks;
    callbacks = new Map();
    for (const cb of due.values()) cb(time);
    schedule();
  }
  function schedule() {
    if (scheduled || callbacks.size === 0) return;
    scheduled = true;
    channel.port2.postMessage(0);
  }
  channel.port1.onmessage = showFrame;

  window.requestAnimationFrame = (cb) => {
    const id = nextId++;
    callbacks.set(id, cb);
    schedule();
    return id;
  };
  window.cancelAnimationFrame = (id) => { callbacks.delete(id); };
})();
