// SPDX-License-Identifier: GPL-3.0-or-later
// The virtual printer's pages as a PDF: each dot run a round-capped stroke the width of
// its dots, as the desktop's PDF lays them, on pages the true size of the paper.
"use strict";

const KestrandPrint = {
  async pdf(dots, counts, paper) {
    await KestrandLazy.load("pdf-lib.min.js");
    const { PDFDocument, pushGraphicsState, popGraphicsState, setLineCap, setLineWidth, setStrokingGrayscaleColor,
            moveTo, lineTo, stroke, LineCapStyle } = PDFLib;
    const points = 72 / paper.unitsPerInch;
    const doc = await PDFDocument.create();
    doc.setProducer("Kestrand");
    doc.setCreator("Kestrand");
    let at = 0;
    for (const count of counts) {
      const height = paper.length * points;
      const page = doc.addPage([paper.width * points, height]);
      const ops = [pushGraphicsState(), setStrokingGrayscaleColor(0), setLineCap(LineCapStyle.Round)];
      let width = -1;
      for (let i = 0; i < count; ++i, at += 5) {
        const [x, y, pitch, runCount, diameter] = dots.subarray(at, at + 5);
        if (diameter !== width) {
          if (width >= 0) ops.push(stroke());
          width = diameter;
          ops.push(setLineWidth(width * points));
        }
        // A run of one is a zero-length stroke, which a round cap draws as a dot.
        ops.push(moveTo(x * points, height - y * points));
        ops.push(lineTo((x + (runCount - 1) * pitch) * points, height - y * points));
      }
      if (width >= 0) ops.push(stroke());
      ops.push(popGraphicsState());
      for (let i = 0; i < ops.length; i += 8192) page.pushOperators(...ops.slice(i, i + 8192));
    }
    return doc.save();
  },

  // kestrand-print-0001.pdf, -0002, ...: counted on in this browser, so no download
  // takes an earlier one's name.
  nextName() {
    let number = 1;
    try {
      number = Number(localStorage.getItem("kestrand-print-number") || "0") + 1;
      localStorage.setItem("kestrand-print-number", String(number));
    } catch (e) {
      number = (this.counted = (this.counted || 0) + 1);
    }
    return `kestrand-print-${String(number).padStart(4, "0")}.pdf`;
  },
};
