package com.qo.nepatest;

import java.awt.image.BufferedImage;
import java.io.ByteArrayInputStream;
import java.io.EOFException;
import java.io.IOException;
import java.util.ArrayList;
import java.util.Iterator;
import java.util.List;
import java.util.Locale;
import java.util.Set;
import javax.imageio.ImageIO;
import javax.imageio.ImageReader;
import javax.imageio.ImageWriter;
import javax.imageio.stream.FileImageOutputStream;
import javax.imageio.stream.ImageInputStream;
import javax.imageio.stream.ImageOutputStream;
import javax.imageio.stream.MemoryCacheImageInputStream;

/**
 * The store's product pictures. A server may send a PNG, JPEG, GIF or BMP, but the game reads PNG alone, so each
 * picture is decoded here and stored as a PNG. Bytes that are no such picture, a picture larger than a product can
 * need or than the game can show, one whose decoding could hold the other downloads for long, and a picture that its
 * decoder finds cut short or damaged store nothing, and the picture of an earlier download stays.
 */
final class Picture {
    /**
     * More than the whole screen of 960 x 640, and a product's picture fills only a button of it. At the eight bytes
     * of a pixel of the deepest PNG such a picture still decodes within the small heap.
     */
    private static final long MOST_PIXELS = 1L << 20;
    /**
     * The longest side of a texture in the game's engine, which loads no picture beyond it. The host names it when it
     * starts the virtual machine, and the Java part does not start without it.
     */
    static final int LARGEST_SIDE = Integer.getInteger("com.qo.nepatest.largestPictureSide", 0);
    private static final Set<String> FORMATS = Set.of("png", "jpeg", "gif", "bmp");
    /**
     * The JPEG decoder draws the whole picture again after each scan, so its time grows with scans times pixels, and
     * a scan can be a dozen bytes. Encoders write one scan, or about ten for a picture that sharpens as it arrives; a
     * file of many more is made to hold the decoder, and with it every other download.
     */
    private static final int MOST_SCANS = 32;
    /**
     * Warnings of what the decoder set aside beside the pixels: a colour profile that it cannot read leaves the
     * colours plain. Every other warning may mean pixels that the decoder made up.
     */
    private static final Set<String> PIXELS_WHOLE = Set.of("Embedded color profile is invalid; ignored");

    private Picture() {}

    /** One picture at a time, for the heap's sake. */
    static synchronized void store(byte[] bytes, Folder folder, String name) throws IOException {
        BufferedImage image = decode(bytes);
        folder.write(name, file -> {
            try (ImageOutputStream out = new FileImageOutputStream(file.toFile())) {
                if (!ImageIO.write(encodable(image), "png", out)) throw new IOException("no PNG writer");
            }
        });
    }

    private static BufferedImage decode(byte[] bytes) throws IOException {
        try (ImageInputStream in = new MemoryCacheImageInputStream(new ByteArrayInputStream(bytes))) {
            ImageReader reader = readerOf(in);
            try {
                if (reader.getFormatName().equalsIgnoreCase("jpeg") && scans(bytes) > MOST_SCANS) {
                    throw new IOException("too many scans");
                }
                // Without metadata, which a PNG can hold packed beyond what the heap can take.
                reader.setInput(in, true, true);
                // Only the header is read so far: a file of a few bytes can claim billions of pixels.
                int width = reader.getWidth(0);
                int height = reader.getHeight(0);
                if ((long) width * height > MOST_PIXELS) throw new IOException("too many pixels");
                if (Math.max(width, height) > LARGEST_SIDE) throw new IOException("too wide or tall");
                // Some decoders only warn of missing data, and fill the rest of the picture with grey.
                List<String> warnings = new ArrayList<>();
                reader.addIIOReadWarningListener((source, warning) -> {
                    if (!PIXELS_WHOLE.contains(warning)) warnings.add(warning);
                });
                BufferedImage image = reader.read(0);
                if (!warnings.isEmpty()) throw new IOException("damaged: " + warnings.get(0));
                return image;
            } catch (EOFException cutShort) {
                // Some decoders say no more than this.
                throw new IOException("cut short", cutShort);
            } finally {
                reader.dispose();
            }
        }
    }

    /**
     * The scans of a JPEG's first picture, counted from its markers alone. A scan's coded data runs up to the next
     * marker that is no restart; within it a 0xFF byte is followed by 0. Looking for a marker, the decoder passes over
     * whatever is none, with a warning, and reads on, so the count passes over it too. A file cut short has the scans
     * it holds.
     */
    private static int scans(byte[] bytes) {
        int scans = 0;
        int at = 2;
        while (at + 1 < bytes.length) {
            int marker = bytes[at + 1] & 0xFF;
            if ((bytes[at] & 0xFF) != 0xFF || marker == 0xFF || marker == 0x00) {
                at++;
                continue;
            }
            at += 2;
            if (marker == 0xD9) return scans;
            if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;
            if (at + 1 >= bytes.length) return scans;
            at += ((bytes[at] & 0xFF) << 8) | (bytes[at + 1] & 0xFF);
            if (marker == 0xDA) {
                scans++;
                at = endOfCodedData(bytes, at);
            }
        }
        return scans;
    }

    /** Where the next marker after coded data starts, or the end of the bytes. */
    private static int endOfCodedData(byte[] bytes, int at) {
        for (; at + 1 < bytes.length; at++) {
            if ((bytes[at] & 0xFF) != 0xFF) continue;
            int next = bytes[at + 1] & 0xFF;
            if (next != 0x00 && next != 0xFF && (next < 0xD0 || next > 0xD7)) return at;
        }
        return bytes.length;
    }

    private static ImageReader readerOf(ImageInputStream in) throws IOException {
        for (Iterator<ImageReader> readers = ImageIO.getImageReaders(in); readers.hasNext();) {
            ImageReader reader = readers.next();
            if (FORMATS.contains(reader.getFormatName().toLowerCase(Locale.ROOT))) return reader;
        }
        throw new IOException("not a picture");
    }

    /** Some pixel layouts have no PNG form, such as that of a BMP of 16 bits; they become 8 bits a channel. */
    private static BufferedImage encodable(BufferedImage image) {
        Iterator<ImageWriter> writers = ImageIO.getImageWritersByFormatName("png");
        if (!writers.hasNext() || writers.next().getOriginatingProvider().canEncodeImage(image)) return image;
        BufferedImage copy = new BufferedImage(image.getWidth(), image.getHeight(), BufferedImage.TYPE_INT_ARGB);
        int[] row = new int[image.getWidth()];
        for (int y = 0; y < image.getHeight(); y++) {
            image.getRGB(0, y, row.length, 1, row, 0, row.length);
            copy.setRGB(0, y, row.length, 1, row, 0, row.length);
        }
        return copy;
    }
}
