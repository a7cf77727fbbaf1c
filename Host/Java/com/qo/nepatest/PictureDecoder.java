package com.qo.nepatest;

import static java.nio.charset.StandardCharsets.UTF_8;

import java.awt.color.ColorSpace;
import java.awt.image.BufferedImage;
import java.awt.image.ColorModel;
import java.awt.image.Raster;
import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.DataOutputStream;
import java.io.EOFException;
import java.io.FileDescriptor;
import java.io.FileOutputStream;
import java.io.IOException;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Iterator;
import java.util.List;
import java.util.Locale;
import java.util.Set;
import javax.imageio.ImageIO;
import javax.imageio.ImageReader;
import javax.imageio.ImageWriter;
import javax.imageio.stream.ImageInputStream;
import javax.imageio.stream.ImageOutputStream;
import javax.imageio.stream.MemoryCacheImageInputStream;
import javax.imageio.stream.MemoryCacheImageOutputStream;

/**
 * One product picture, decoded in a virtual machine of its own that `Picture` starts for it. It reads the downloaded
 * file on its input, and answers on its output with a length and that many bytes: the picture as a PNG, with the
 * status 0, or why it refused the file, with `Picture.REFUSED`. Bytes that are no such picture, a picture larger than
 * a product can need or than the game can show, and one that its decoder finds cut short or damaged are refused.
 */
final class PictureDecoder {
    private static final Set<String> FORMATS = Set.of("png", "jpeg", "gif", "bmp");
    /**
     * The JPEG decoder draws the whole picture again after each scan, so its time grows with scans times pixels, and
     * a scan can be a dozen bytes. Encoders write one scan, or about ten for a picture that sharpens as it arrives.
     */
    private static final int MOST_SCANS = 32;
    /**
     * Warnings of what the decoder set aside beside the pixels: a colour profile that it cannot read leaves the
     * colours plain. Every other warning may mean pixels that the decoder made up.
     */
    private static final Set<String> PIXELS_WHOLE = Set.of("Embedded color profile is invalid; ignored");
    /**
     * The compressions of a BMP whose pixels are a whole JPEG or PNG, of a size and a number of scans that the BMP's
     * header does not tell. No store sends them.
     */
    private static final Set<Integer> PICTURE_INSIDE = Set.of(4, 5);
    /** The size of the Windows header, the first that holds the compression, and where that lies in the file. */
    private static final int BMP_HEADER_WITH_COMPRESSION = 40;
    private static final int BMP_HEADER_SIZE_AT = 14;
    private static final int BMP_COMPRESSION_AT = 30;

    private PictureDecoder() {}

    public static void main(String[] arguments) {
        byte[] answer;
        int status = 0;
        try {
            answer = png(decode(file()));
        } catch (IOException refused) {
            status = Picture.REFUSED;
            answer = reason(refused);
        } catch (OutOfMemoryError tooLarge) {
            status = Picture.REFUSED;
            answer = "too large to decode".getBytes(UTF_8);
        } catch (RuntimeException damaged) {
            // A decoder's own fault, on bytes that it did not expect.
            status = Picture.REFUSED;
            answer = ("damaged: " + damaged.getClass().getSimpleName()).getBytes(UTF_8);
        }
        try (DataOutputStream out = new DataOutputStream(new FileOutputStream(FileDescriptor.out))) {
            out.writeInt(answer.length);
            out.write(answer);
        } catch (IOException noOneListens) {
            status = Picture.FAILED;
        }
        System.exit(status);
    }

    /** Decoders quote what they found in the file. */
    private static byte[] reason(IOException refused) {
        String reason = refused.getMessage() != null ? refused.getMessage() : refused.getClass().getSimpleName();
        int characters = Math.min(reason.codePointCount(0, reason.length()), Picture.LONGEST_REASON);
        return reason.substring(0, reason.offsetByCodePoints(0, characters)).getBytes(UTF_8);
    }

    private static byte[] file() throws IOException {
        byte[] file = System.in.readNBytes(Web.LARGEST_REPLY + 1);
        if (file.length > Web.LARGEST_REPLY) throw new IOException("too large");
        return file;
    }

    private static BufferedImage decode(byte[] file) throws IOException {
        byte[] bytes = JpegMarkers.isJpeg(file) ? JpegMarkers.forDecoder(file, MOST_SCANS) : file;
        try (ImageInputStream in = new MemoryCacheImageInputStream(new ByteArrayInputStream(bytes))) {
            ImageReader reader = readerOf(in);
            try {
                if (reader.getFormatName().equalsIgnoreCase("bmp") && holdsAPicture(bytes)) {
                    throw new IOException("a BMP whose pixels are a picture");
                }
                // Without metadata, which a PNG can hold packed beyond what the heap can take.
                reader.setInput(in, true, true);
                // Only the header is read so far: a file of a few bytes can claim billions of pixels.
                checkSize(reader.getWidth(0), reader.getHeight(0));
                // Some decoders only warn of missing data, and fill the rest of the picture with grey.
                List<String> warnings = new ArrayList<>();
                reader.addIIOReadWarningListener((source, warning) -> {
                    if (!PIXELS_WHOLE.contains(warning)) warnings.add(warning);
                });
                BufferedImage image = reader.read(0);
                if (!warnings.isEmpty()) throw new IOException("damaged: " + warnings.get(0));
                // What was decoded, whatever the header said.
                checkSize(image.getWidth(), image.getHeight());
                return image;
            } catch (EOFException cutShort) {
                // Some decoders say no more than this.
                throw new IOException("cut short", cutShort);
            } finally {
                reader.dispose();
            }
        }
    }

    private static void checkSize(int width, int height) throws IOException {
        if ((long) width * height > Picture.MOST_PIXELS) throw new IOException("too many pixels");
        if (Math.max(width, height) > Picture.LARGEST_SIDE) throw new IOException("too wide or tall");
    }

    private static boolean holdsAPicture(byte[] bmp) {
        if (bmp.length < BMP_COMPRESSION_AT + 4) return false;
        return littleEndian(bmp, BMP_HEADER_SIZE_AT) >= BMP_HEADER_WITH_COMPRESSION
            && PICTURE_INSIDE.contains(littleEndian(bmp, BMP_COMPRESSION_AT));
    }

    /** A header that claims more than 2 GB reads as negative, and the reader refuses it. */
    private static int littleEndian(byte[] bytes, int at) {
        int value = 0;
        for (int i = 3; i >= 0; i--) value = (value << 8) | (bytes[at + i] & 0xFF);
        return value;
    }

    private static ImageReader readerOf(ImageInputStream in) throws IOException {
        for (Iterator<ImageReader> readers = ImageIO.getImageReaders(in); readers.hasNext();) {
            ImageReader reader = readers.next();
            if (FORMATS.contains(reader.getFormatName().toLowerCase(Locale.ROOT))) return reader;
        }
        throw new IOException("not a picture");
    }

    private static byte[] png(BufferedImage image) throws IOException {
        ByteArrayOutputStream png = new ByteArrayOutputStream();
        try (ImageOutputStream out = new MemoryCacheImageOutputStream(png)) {
            if (!ImageIO.write(encodable(image), "png", out)) throw new IOException("no PNG writer");
        }
        if (png.size() > Picture.LARGEST_PNG) throw new IOException("too large a PNG");
        return png.toByteArray();
    }

    /**
     * Some pixel layouts have no PNG form, such as that of a BMP of 16 bits, and the game shows no more than 8 bits a
     * channel: those become 8 bits a channel, which also bounds the PNG.
     */
    private static BufferedImage encodable(BufferedImage image) {
        Iterator<ImageWriter> writers = ImageIO.getImageWritersByFormatName("png");
        boolean deep = Arrays.stream(image.getColorModel().getComponentSize()).anyMatch(bits -> bits > 8);
        if (!writers.hasNext() || (!deep && writers.next().getOriginatingProvider().canEncodeImage(image))) {
            return image;
        }
        if (image.getColorModel().getColorSpace().getType() == ColorSpace.TYPE_GRAY) return eightBitGrey(image);
        BufferedImage copy = new BufferedImage(image.getWidth(), image.getHeight(), BufferedImage.TYPE_INT_ARGB);
        int[] row = new int[image.getWidth()];
        for (int y = 0; y < image.getHeight(); y++) {
            image.getRGB(0, y, row.length, 1, row, 0, row.length);
            copy.setRGB(0, y, row.length, 1, row, 0, row.length);
        }
        return copy;
    }

    /**
     * The samples of a grey PNG stand for the grey that is seen, in 16 bits as in 8. The decoder puts those of 16 bits
     * in a grey space of linear light, from which getRGB would make a dark grey much lighter, so they are kept as they
     * stand, rounded to 8 bits, and so is the opacity beside them.
     */
    private static BufferedImage eightBitGrey(BufferedImage image) {
        ColorModel model = image.getColorModel();
        Raster raster = image.getRaster();
        boolean opaque = !model.hasAlpha();
        int width = image.getWidth();
        int greyMost = (1 << model.getComponentSize(0)) - 1;
        int alphaMost = opaque ? 1 : (1 << model.getComponentSize(1)) - 1;
        int[] grey = new int[width];
        int[] alpha = new int[width];
        int[] row = new int[width];
        BufferedImage copy = new BufferedImage(width, image.getHeight(), BufferedImage.TYPE_INT_ARGB);
        for (int y = 0; y < image.getHeight(); y++) {
            raster.getSamples(0, y, width, 1, 0, grey);
            if (!opaque) raster.getSamples(0, y, width, 1, 1, alpha);
            for (int x = 0; x < width; x++) {
                int level = eightBits(grey[x], greyMost);
                int opacity = opaque ? 0xFF : eightBits(alpha[x], alphaMost);
                row[x] = opacity << 24 | level << 16 | level << 8 | level;
            }
            copy.setRGB(0, y, width, 1, row, 0, width);
        }
        return copy;
    }

    private static int eightBits(int sample, int most) { return (int) ((sample * 255L + most / 2) / most); }
}
