// Renders every row of equations.tsv to resources/store/picture/<number>-<accessor>.svg.
//
// Each picture is a 256 x 64 canvas (the size of the equation canvas of the main window) with a
// white ground and the equation at one common type size, centred horizontally, with its math axis
// (the height of the "=" and of fraction bars) on one common line wherever the equation fits that
// way, so that switching the calculated variable does not make the picture jump.
//
// The output is written for Qt's SVG renderer (SVG Tiny): sizes in px, no nested <svg>, glyphs as
// plain paths (fontCache 'none'), explicit colours instead of currentColor, no strokes, and the
// markup serialized as XML.
//
// Usage: npm install && npm run equations [-- --check]   (--check renders and verifies, writes nothing)

import fs from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import MathJax from 'mathjax';

const here = path.dirname(fileURLToPath(import.meta.url));
const tablePath = path.join(here, 'equations.tsv');
const outDir = path.join(here, '..', 'resources', 'store', 'picture');

const CANVAS_W = 256;
const CANVAS_H = 64;
const MARGIN = 4;          // keeps clear of the canvas's one-pixel sunken frame
const EM_PX = 18;          // one em in pixels: the tallest equation just fits
const AXIS_Y = 33.5;       // where the math axis sits: the middle of a pixel row, for crisp bars
const AXIS_EM = 0.25;      // height of the math axis above the baseline, in em
const INK = '#000000';

const macros = {
  xI: 'x_\\mathrm{i}',
  xF: 'x_\\mathrm{f}',
  vI: 'v_\\mathrm{i}',
  vF: 'v_\\mathrm{f}',
  Fnet: 'F_\\mathrm{net}',
  KE: '\\mathit{KE}',
  PE: '\\mathit{PE}',
};

function readTable(file) {
  const rows = [];
  const seen = new Set();
  fs.readFileSync(file, 'utf8').split('\n').forEach((line, i) => {
    if (line.trim() === '' || line.startsWith('#')) return;
    const cols = line.split('\t');
    if (cols.length !== 4) throw new Error(`${file}:${i + 1}: expected number, accessor, TeX and plain text`);
    const [num, name, tex] = cols;
    if (!/^\d+$/.test(num) || !/^equ_[a-z0-9_]+$/.test(name))
      throw new Error(`${file}:${i + 1}: bad number or accessor name`);
    if (seen.has(num) || seen.has(name)) throw new Error(`${file}:${i + 1}: ${num} or ${name} twice`);
    seen.add(num);
    seen.add(name);
    rows.push({num: Number(num), name, tex});
  });
  return rows;
}

function fmt(x) {
  return String(Math.round(x * 1000) / 1000);
}

// Turns MathJax's <svg> into a flat 256 x 64 picture, or throws when the result would not show
// correctly in Qt.
function picture(adaptor, svgNode, row) {
  const viewBox = adaptor.getAttribute(svgNode, 'viewBox').split(/\s+/).map(Number);
  const [minX, minY, w, h] = viewBox;   // in 1/1000 em; the baseline is y = 0
  const inner = adaptor.childNodes(svgNode).map((n) => adaptor.serializeXML(n)).join('');
  if (inner.includes('data-mml-node="merror"')) throw new Error(`${row.name}: TeX error in ${row.tex}`);
  for (const bad of ['<svg', '<text', '<use', '<image', '<foreignObject']) {
    if (inner.includes(bad)) throw new Error(`${row.name}: output holds ${bad}> which Qt would not draw`);
  }
  const s = EM_PX / 1000;
  const wPx = w * s;
  const hPx = h * s;
  if (wPx > CANVAS_W - 2 * MARGIN || hPx > CANVAS_H - 2 * MARGIN)
    throw new Error(`${row.name}: ${fmt(wPx)} x ${fmt(hPx)} px does not fit the canvas`);

  // Put the math axis on the common line; push a tall equation down or up just enough to fit.
  let top = AXIS_Y - (-minY - AXIS_EM * 1000) * s;   // -minY is the height above the baseline
  top = Math.min(Math.max(top, MARGIN), CANVAS_H - MARGIN - hPx);
  const left = (CANVAS_W - wPx) / 2;
  const tx = left - minX * s;
  const ty = top - minY * s;

  const body = inner
    .replace(/ data-[a-z-]+="[^"]*"/g, '')
    .replace(/ (stroke|fill)="currentColor"/g, '')
    .replace(/ stroke-width="0"/g, '');
  return [
    '<?xml version="1.0" encoding="UTF-8"?>',
    `<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="${CANVAS_W}px" ` +
      `height="${CANVAS_H}px" viewBox="0 0 ${CANVAS_W} ${CANVAS_H}">`,
    `<title>${row.name}</title>`,
    `<rect x="0" y="0" width="${CANVAS_W}" height="${CANVAS_H}" fill="#ffffff"/>`,
    `<g fill="${INK}" stroke="none" transform="translate(${fmt(tx)},${fmt(ty)}) scale(${s.toPrecision(6)})">`,
    body,
    '</g>',
    '</svg>',
    '',
  ].join('\n');
}

async function main() {
  const check = process.argv.includes('--check');
  const rows = readTable(tablePath);
  await MathJax.init({
    loader: {load: ['input/tex', 'output/svg']},
    tex: {
      macros,
      formatError: (jax, err) => {
        throw err;
      },
    },
    svg: {fontCache: 'none'},
  });
  const adaptor = MathJax.startup.adaptor;
  if (!check) fs.mkdirSync(outDir, {recursive: true});
  for (const row of rows) {
    const container = await MathJax.tex2svgPromise(row.tex, {display: true});
    const svgNodes = adaptor.tags(container, 'svg');
    if (svgNodes.length !== 1) throw new Error(`${row.name}: nested <svg> in MathJax output`);
    const text = picture(adaptor, svgNodes[0], row);
    if (!check) fs.writeFileSync(path.join(outDir, `${row.num}-${row.name}.svg`), text);
  }
  console.log(`${rows.length} equation pictures ${check ? 'checked' : 'written to ' + outDir}`);
}

main().catch((e) => {
  console.error(e.message ?? e);
  process.exit(1);
});
