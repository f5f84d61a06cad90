#include "tools/page/PageServer.h"

// The page shows the frame at its exact size at the top-left corner of the page area, where a
// game site's page would put its content, and passes clicks and Control+0 on to the server.
// Frames are fetched one after the other, each request waiting for the next change.
const std::string& PageHtml() {
    static const std::string html = R"html(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>Tavrel Tiles - Practice Room</title>
<style>
html, body { margin: 0; padding: 0; background: #c4ced8; overflow: hidden; }
canvas { display: block; width: 848px; height: 600px; image-rendering: pixelated; }
</style>
</head>
<body>
<canvas id="game" width="848" height="600"></canvas>
<script>
"use strict";
const canvas = document.getElementById("game");
const context = canvas.getContext("2d", { alpha: false });
const pause = ms => new Promise(resume => setTimeout(resume, ms));

async function showFrames() {
  let frame = 0;
  for (;;) {
    try {
      const reply = await fetch("/frame?after=" + frame, { cache: "no-store" });
      if (reply.status === 200) {
        const pixels = new Uint8ClampedArray(await reply.arrayBuffer());
        context.putImageData(new ImageData(pixels, canvas.width, canvas.height), 0, 0);
        frame = Number(reply.headers.get("X-Frame"));
      } else if (reply.status !== 204) {
        await pause(500);
      }
    } catch (error) {
      await pause(500);
    }
  }
}

// The page pixel under the pointer, whatever the zoom.
function pagePixel(event) {
  const box = canvas.getBoundingClientRect();
  return {
    x: Math.floor((event.clientX - box.left) * canvas.width / box.width),
    y: Math.floor((event.clientY - box.top) * canvas.height / box.height),
  };
}

canvas.addEventListener("mousedown", event => {
  const button = { 0: "primary", 2: "secondary" }[event.button];
  if (button === undefined) return;
  const { x, y } = pagePixel(event);
  fetch("/click?x=" + x + "&y=" + y + "&button=" + button, { method: "POST" });
});
canvas.addEventListener("contextmenu", event => event.preventDefault());
document.addEventListener("keydown", event => {
  if (event.ctrlKey && (event.code === "Digit0" || event.code === "Numpad0")) {
    fetch("/key?name=control%2B0", { method: "POST" });
  }
});

showFrames();
</script>
</body>
</html>
)html";
    return html;
}
