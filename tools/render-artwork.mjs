// Writes the program's artwork as SVG: the application mark (about, and the application icon
// under packaging/), the title and the maker's logo, and the eight toolbar icons.
//
// Text is turned into outlines with the Fira Sans faces of the npm package, so the pictures look
// the same on every machine. Everything is plain SVG Tiny for Qt's renderer: no filters, no
// nested <svg>, no <text>. Toolbar icons are 16 x 16 on a clear ground and use no pure white,
// since the program draws the white of toolbar icons transparent.
//
// Usage: npm install && npm run artwork

import fs from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import opentype from 'opentype.js';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.join(here, '..');
const pictureDir = path.join(root, 'resources', 'store', 'picture');
const packagingDir = path.join(root, 'packaging');
const APP_ID = 'com.quorvane.Kwintrel';

const C = {
  navy: '#1e3d63',
  ink: '#25476e',
  slate: '#4f6785',
  grid: '#8da3bf',
  light: '#d7e5f6',
  paper: '#f5f8fc',
  orange: '#ec7a2b',
  orangeLight: '#ffc06a',
  green: '#2f9a57',
  greenDark: '#1f7440',
  blueTop: '#4a8ad8',
  blueBottom: '#1b4a86',
};

function face(weight) {
  const file = path.join(here, 'node_modules', '@fontsource', 'fira-sans', 'files',
                         `fira-sans-latin-${weight}-normal.woff`);
  const buf = fs.readFileSync(file);
  return opentype.parse(buf.buffer.slice(buf.byteOffset, buf.byteOffset + buf.byteLength));
}

// Outline of a line of text; anchor 'start', 'middle' or 'end' at x; returns the path and width.
function textPath(font, text, size, x, y, anchor = 'start', fill = C.navy, tracking = 0) {
  let width = font.getAdvanceWidth(text, size) + tracking * (text.length - 1);
  let left = anchor === 'middle' ? x - width / 2 : anchor === 'end' ? x - width : x;
  let d = '';
  let pen = left;
  if (tracking === 0) {
    d = font.getPath(text, left, y, size).toPathData(2);
  } else {
    for (const ch of text) {
      d += font.getPath(ch, pen, y, size).toPathData(2);
      pen += font.getAdvanceWidth(ch, size) + tracking;
    }
  }
  return {svg: `<path fill="${fill}" d="${d}"/>`, left, width};
}

function svgDoc(w, h, body, title) {
  return [
    '<?xml version="1.0" encoding="UTF-8"?>',
    `<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="${w}px" ` +
      `height="${h}px" viewBox="0 0 ${w} ${h}">`,
    `<title>${title}</title>`,
    body.trim(),
    '</svg>',
    '',
  ].join('\n');
}

// Point of the quadratic Bezier p0-p1-p2 at t.
function bez(p0, p1, p2, t) {
  const u = 1 - t;
  return [u * u * p0[0] + 2 * u * t * p1[0] + t * t * p2[0], u * u * p0[1] + 2 * u * t * p1[1] + t * t * p2[1]];
}

// The application mark in a 256 x 256 box: a ball thrown across graph paper, with its earlier
// positions fading out behind it, on a blue rounded square. The small form, for icons of 32 px and
// less, keeps only what still reads at that size: the axes and a bigger ball on a plain ground.
function mark(idPrefix, small = false) {
  const p0 = [58, 198];
  const p1 = [132, -46];
  const p2 = [206, 198];
  // Equal steps of t are equal steps of time: a stroboscopic picture of one throw.
  const ghosts = [0.2, 0.38, 0.56].map((t, i) => {
    const [x, y] = bez(p0, p1, p2, t);
    return `<circle cx="${x.toFixed(1)}" cy="${y.toFixed(1)}" r="13" ` +
      `fill="#ffffff" fill-opacity="${(0.28 + 0.14 * i).toFixed(2)}"/>`;
  });
  const [bx, by] = bez(p0, p1, p2, 0.74);
  let grid = '';
  for (let v = 44; v <= 212; v += 28) {
    grid += `M${v} 30V226M30 ${v}H226`;
  }
  const axisWidth = small ? 14 : 6;
  const ballR = small ? 30 : 14;
  const heads = small ? 'M36 62L58 26L80 62Z M194 176L230 198L194 220Z' : 'M46 52L58 34L70 52Z M202 186L220 198L202 210Z';
  const detail = small ? '' : `
<path d="${grid}" stroke="#ffffff" stroke-opacity="0.13" stroke-width="2" fill="none"/>`;
  const trail = small ? `
<path d="M${p0[0]} ${p0[1]}Q${p1[0]} ${p1[1]} ${p2[0]} ${p2[1]}" stroke="#ffffff" stroke-opacity="0.5" stroke-width="10" fill="none"/>` : `
<path d="M${p0[0]} ${p0[1]}Q${p1[0]} ${p1[1]} ${p2[0]} ${p2[1]}" stroke="#ffffff" stroke-opacity="0.55" stroke-width="4" stroke-dasharray="2 10" stroke-linecap="round" fill="none"/>
${ghosts.join('\n')}`;
  return `
<defs>
<linearGradient id="${idPrefix}bg" x1="0" y1="16" x2="0" y2="240" gradientUnits="userSpaceOnUse">
<stop offset="0" stop-color="${C.blueTop}"/><stop offset="1" stop-color="${C.blueBottom}"/>
</linearGradient>
<radialGradient id="${idPrefix}ball" cx="${(bx - 5).toFixed(1)}" cy="${(by - 5).toFixed(1)}" r="${ballR + 5}" gradientUnits="userSpaceOnUse">
<stop offset="0" stop-color="#ffd98a"/><stop offset="0.55" stop-color="${C.orange}"/><stop offset="1" stop-color="#c9561a"/>
</radialGradient>
</defs>
<rect x="16" y="16" width="224" height="224" rx="46" ry="46" fill="url(#${idPrefix}bg)"/>${detail}
<path d="M58 40V212M44 198H216" stroke="#ffffff" stroke-opacity="0.9" stroke-width="${axisWidth}" stroke-linecap="round" fill="none"/>
<path d="${heads}" fill="#ffffff" fill-opacity="0.9"/>${trail}
<circle cx="${bx.toFixed(1)}" cy="${by.toFixed(1)}" r="${ballR}" fill="url(#${idPrefix}ball)"/>
`;
}

function about() {
  // The mark at 190 px with a soft shadow under it, on the white of the splash and About windows.
  const s = 190 / 224;
  const tx = (217 - 256 * s) / 2;
  const ty = 2 - 16 * s + 6;
  const shadowY = ty + 240 * s + 10;
  return svgDoc(217, 235, `
<defs>
<radialGradient id="shadow" cx="0.5" cy="0.5" r="0.5">
<stop offset="0" stop-color="#1b2a40" stop-opacity="0.32"/><stop offset="1" stop-color="#1b2a40" stop-opacity="0"/>
</radialGradient>
</defs>
<rect x="0" y="0" width="217" height="235" fill="#ffffff"/>
<ellipse cx="108.5" cy="${shadowY.toFixed(1)}" rx="84" ry="10" fill="url(#shadow)"/>
<g transform="translate(${tx.toFixed(2)} ${ty.toFixed(2)}) scale(${s.toFixed(5)})">
${mark('a')}
</g>`, 'Kwintrel');
}

function appIcon(small) {
  return svgDoc(256, 256, mark('i', small), 'Kwintrel');
}

function apptitle(bold, regular) {
  // "Kwintrel" with the dot of its i drawn as the orange ball of the mark.
  const size = 46;
  const word = textPath(bold, 'Kw\u0131ntrel', size, 160.5, 37, 'middle', C.navy);
  const iAdvance = bold.getAdvanceWidth('Kw', size);
  const iWidth = bold.getAdvanceWidth('\u0131', size);
  const dotX = word.left + iAdvance + iWidth / 2;
  const sub = textPath(regular, 'An Interactive Graphing Calculator', 14.5, 160.5, 56, 'middle', C.slate, 0.25);
  return svgDoc(321, 62, `
<rect x="0" y="0" width="321" height="62" fill="#ffffff"/>
${word.svg}
<circle cx="${dotX.toFixed(2)}" cy="5.6" r="4.6" fill="${C.orange}"/>
${sub.svg}`, 'Kwintrel: An Interactive Graphing Calculator');
}

function qvstat(semibold) {
  // The maker's mark: a ring with a ball in orbit where the tail of a Q would be, and the name.
  const name = textPath(semibold, 'Quorvane', 21, 40, 25, 'start', C.navy, 0.3);
  return svgDoc(140, 35, `
<rect x="0" y="0" width="140" height="35" fill="#ffffff"/>
<circle cx="18" cy="17.5" r="10.5" fill="none" stroke="${C.navy}" stroke-width="3.2"/>
<path d="M18 7A10.5 10.5 0 0 0 7.5 17.5" fill="none" stroke="${C.blueTop}" stroke-width="3.2"/>
<circle cx="27.2" cy="26.4" r="4" fill="${C.orange}" stroke="#ffffff" stroke-width="1.5"/>
${name.svg}`, 'Quorvane');
}

// Toolbar icons, 16 x 16, drawn on the pixel grid (one-pixel lines on half-pixel coordinates).
const stroke = (w = 1, colour = C.ink) => `fill="none" stroke="${colour}" stroke-width="${w}"`;
const icons = {
  260: ['iconaxes', `
<path d="M4.5 14.5V3M2 11.5H13" ${stroke()}/>
<path d="M4.5 0.5L7 3.5H2Z M15.5 11.5L12.5 9V14Z" fill="${C.ink}"/>
<path d="M7.5 10.5V12.5M10.5 10.5V12.5M3.5 8.5H5.5M3.5 5.5H5.5" ${stroke(1, C.grid)}/>`],
  261: ['iconbestfit', `
<path d="M1.5 5V1.5H5M11 1.5H14.5V5M14.5 11V14.5H11M5 14.5H1.5V11" ${stroke(1.2)}/>
<path d="M4 12.5Q8 -2.5 12 12.5" ${stroke(1.6, C.orange)} stroke-linecap="round"/>`],
  262: ['iconcopy', `
<path d="M1.5 1.5H8.5V4.5H5.5V11.5H1.5Z" fill="${C.light}" stroke="${C.ink}"/>
<rect x="5.5" y="4.5" width="9" height="10" fill="${C.paper}" stroke="${C.ink}"/>
<path d="M7 13Q9.5 5.5 13 11" ${stroke(1.3, C.orange)} stroke-linecap="round"/>`],
  264: ['iconexportimagemac', `
<rect x="1.5" y="1.5" width="10" height="9" fill="${C.paper}" stroke="${C.ink}"/>
<path d="M3 8.5L5.2 5.6L7.2 7.4L10 3.5" ${stroke(1.3, C.orange)} stroke-linecap="round" stroke-linejoin="round"/>
<path d="M6.5 11.5H10.5V9L15.5 12.75L10.5 16V13.5H6.5Z" fill="${C.green}" stroke="${C.greenDark}" stroke-width="0.8" stroke-linejoin="round"/>`],
  266: ['icongrid', `
<rect x="1.5" y="1.5" width="12" height="12" fill="${C.light}"/>
<path d="M5.5 2V13M9.5 2V13M2 5.5H13M2 9.5H13" ${stroke(1, C.grid)}/>
<rect x="1.5" y="1.5" width="12" height="12" ${stroke()}/>`],
  268: ['iconprint', `
<rect x="4.5" y="1.5" width="7" height="5" fill="${C.paper}" stroke="${C.ink}"/>
<rect x="1.5" y="5.5" width="13" height="6" rx="1" fill="${C.light}" stroke="${C.ink}"/>
<rect x="4.5" y="9.5" width="7" height="5" fill="${C.paper}" stroke="${C.ink}"/>
<path d="M6 11.5H10M6 13H9" ${stroke(1, C.grid)}/>
<circle cx="12.5" cy="7.5" r="0.9" fill="${C.green}"/>`],
  270: ['iconzoomin', `
<circle cx="6.5" cy="6.5" r="4.75" fill="${C.light}" stroke="${C.ink}" stroke-width="1.5"/>
<path d="M10 10L14.5 14.5" ${stroke(2.6)} stroke-linecap="round"/>
<path d="M4 6.5H9M6.5 4V9" ${stroke(1.5)}/>`],
  271: ['iconzoomout', `
<circle cx="6.5" cy="6.5" r="4.75" fill="${C.light}" stroke="${C.ink}" stroke-width="1.5"/>
<path d="M10 10L14.5 14.5" ${stroke(2.6)} stroke-linecap="round"/>
<path d="M4 6.5H9" ${stroke(1.5)}/>`],
};

function write(file, text) {
  fs.mkdirSync(path.dirname(file), {recursive: true});
  fs.writeFileSync(file, text);
  if (/<svg[^>]*>[\s\S]*<svg/.test(text) || text.includes('<text')) throw new Error(`${file}: not flat SVG`);
}

function main() {
  const bold = face(700);
  const semibold = face(600);
  const regular = face(400);
  write(path.join(pictureDir, '168-about.svg'), about());
  write(path.join(pictureDir, '169-apptitle.svg'), apptitle(bold, regular));
  write(path.join(pictureDir, '170-qvstat.svg'), qvstat(semibold));
  for (const [num, [name, body]] of Object.entries(icons))
    write(path.join(pictureDir, `${num}-${name}.svg`), svgDoc(16, 16, body, name));
  // The small form is only the source of the icons of 32 px and less (see render-qt.sh).
  write(path.join(packagingDir, 'icons', 'hicolor', 'scalable', 'apps', `${APP_ID}.svg`), appIcon(false));
  write(path.join(packagingDir, 'icons', `${APP_ID}-small.svg`), appIcon(true));
  console.log('artwork written');
}

main();
