package com.qo.nepatest;

import java.awt.image.BufferedImage;
import java.io.ByteArrayInputStream;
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
 * need or than the game can show, and a picture that its decoder finds cut short or damaged store nothing, and the
 * picture of an earlier download stays.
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
                // Without metadata, which a PNG can hold packed beyond what the heap can take.
                reader.setInput(in, true, true);
                // Only the header is read so far: a file of a few bytes can claim billions of pixels.
                int width = reader.getWidth(0);
                int height = reader.getHeight(0);
                if ((long) width * height > MOST_PIXELS) throw new IOException("too many pixels");
                if (Math.max(width, height) > LARGEST_SIDE) throw new IOException("too wide or tall");
                // Some decoders only warn of missing data, and fill the rest of the picture with grey.
                List<String> warnings = new ArrayList<>();
                reader.addIIOReadWarningListener((source, warning) -> warnings.add(warning));
                BufferedImage image = reader.read(0);
                if (!warnings.isEmpty()) throw new IOException("damaged: " + warnings.get(0));
                return image;
            } finally {
                reader.dispose();
            }
        }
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
