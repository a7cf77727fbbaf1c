package com.qo.nepatest;

import java.io.ByteArrayOutputStream;
import java.io.IOException;

/**
 * A JPEG as its decoder should be given it, so that the decoder's warnings speak of damaged pixels alone. Looking for
 * a marker, the decoder passes over bytes that belong to no segment, with a warning, and reads on; a file that ends
 * after the data of its last scan decodes whole, with a warning that the end marker is missing. So those bytes are
 * dropped, and the end marker is added. A file cut short still warns when a scan's data runs out. A picture that
 * sharpens as it arrives, cut between its scans, decodes every row without a warning, but not every detail of them:
 * it is refused here.
 *
 * A scan's coded data runs up to the next marker that is no restart; within it a 0xFF byte is followed by 0.
 */
final class JpegMarkers {
    private static final int START = 0xD8;
    private static final int END = 0xD9;
    private static final int SCAN = 0xDA;
    /** The frames of Huffman-coded pictures, sequential and progressive, which the decoder reads. */
    private static final int SEQUENTIAL = 0xC0;
    private static final int EXTENDED = 0xC1;
    private static final int PROGRESSIVE = 0xC2;
    private static final long EVERY_COEFFICIENT = -1L;

    private final byte[] in;
    private final int mostScans;
    private final ByteArrayOutputStream out;
    private int at = 2;
    private int scans;
    /** The frame's components by id, and the coefficients of each that some scan has sent to their last bit. */
    private int[] components;
    private long[] sent;
    private boolean progressive;

    private JpegMarkers(byte[] in, int mostScans) {
        this.in = in;
        this.mostScans = mostScans;
        out = new ByteArrayOutputStream(in.length + 2);
    }

    static boolean isJpeg(byte[] file) {
        return file.length >= 2 && (file[0] & 0xFF) == 0xFF && (file[1] & 0xFF) == START;
    }

    /**
     * The JPEG's first picture, up to its end marker, without stray bytes. Refuses a file of more scans than
     * `mostScans`, since the decoder draws the whole picture again after each; a file cut inside a segment; and one
     * without its end marker whose scans have not sent every coefficient of every component.
     */
    static byte[] forDecoder(byte[] file, int mostScans) throws IOException {
        return new JpegMarkers(file, mostScans).walk();
    }

    private byte[] walk() throws IOException {
        out.write(in, 0, 2);
        for (int marker; (marker = nextMarker()) >= 0;) {
            if (marker == END) return ended();
            if (marker == START) throw new IOException("damaged: a second start of picture");
            if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
                // Markers without a segment.
                out.write(0xFF);
                out.write(marker);
                continue;
            }
            segment(marker);
        }
        if (!everyCoefficientSent()) throw new IOException("cut short");
        return ended();
    }

    private byte[] ended() {
        out.write(0xFF);
        out.write(END);
        return out.toByteArray();
    }

    /**
     * The next marker, past the bytes before it that belong to no segment and the 0xFF bytes that fill; -1 at the end.
     */
    private int nextMarker() {
        for (; at + 1 < in.length; at++) {
            int next = in[at + 1] & 0xFF;
            if ((in[at] & 0xFF) == 0xFF && next != 0xFF && next != 0x00) {
                at += 2;
                return next;
            }
        }
        at = in.length;
        return -1;
    }

    private void segment(int marker) throws IOException {
        if (at + 2 > in.length) throw new IOException("cut short");
        int length = ((in[at] & 0xFF) << 8) | (in[at + 1] & 0xFF);
        if (length < 2) throw new IOException("damaged: a segment of no length");
        if (at + length > in.length) throw new IOException("cut short");
        out.write(in, at - 2, length + 2);
        int data = at + 2;
        at += length;
        if (marker == SEQUENTIAL || marker == EXTENDED || marker == PROGRESSIVE) frame(marker, data, length - 2);
        if (marker != SCAN) return;
        if (++scans > mostScans) throw new IOException("too many scans");
        scan(data, length - 2);
        int end = endOfCodedData();
        out.write(in, at, end - at);
        at = end;
    }

    /** Where the next marker after coded data starts, or the end of the bytes. */
    private int endOfCodedData() {
        for (int from = at; from + 1 < in.length; from++) {
            if ((in[from] & 0xFF) != 0xFF) continue;
            int next = in[from + 1] & 0xFF;
            if (next != 0x00 && next != 0xFF && (next < 0xD0 || next > 0xD7)) return from;
        }
        return in.length;
    }

    /** Precision, height, width, the number of components, and three bytes for each, its id first. */
    private void frame(int marker, int from, int length) {
        int count = length >= 6 ? in[from + 5] & 0xFF : 0;
        if (6 + 3 * count > length) count = 0;
        progressive = marker == PROGRESSIVE;
        components = new int[count];
        sent = new long[count];
        for (int i = 0; i < count; i++) components[i] = in[from + 6 + 3 * i] & 0xFF;
    }

    /**
     * The number of components, two bytes for each, its id first, then the first and last coefficient and the bits
     * that the scan leaves to later ones, low half of the last byte.
     */
    private void scan(int from, int length) {
        if (components == null || length < 1) return;
        int count = in[from] & 0xFF;
        if (1 + 2 * count + 3 > length) return;
        int first = in[from + 1 + 2 * count] & 0xFF;
        int last = Math.min(in[from + 2 + 2 * count] & 0xFF, 63);
        int bitsLeft = in[from + 3 + 2 * count] & 0x0F;
        long coefficients = EVERY_COEFFICIENT;
        if (progressive) {
            if (bitsLeft != 0 || first > last) return;
            coefficients = (last == 63 ? EVERY_COEFFICIENT : (1L << (last + 1)) - 1) & (EVERY_COEFFICIENT << first);
        }
        for (int c = 0; c < count; c++) {
            int id = in[from + 1 + 2 * c] & 0xFF;
            for (int i = 0; i < components.length; i++) {
                if (components[i] == id) sent[i] |= coefficients;
            }
        }
    }

    /** Unknown without a frame that the decoder reads, which counts as not sent. */
    private boolean everyCoefficientSent() {
        if (components == null || components.length == 0) return false;
        for (long coefficients : sent) {
            if (coefficients != EVERY_COEFFICIENT) return false;
        }
        return true;
    }
}
